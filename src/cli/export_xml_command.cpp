// tallyfold-cli export-xml GAME.gam -o GAME.xml [--settings FILE] [--indoor]: the game as the XML
// game file statistics offices exchange.
#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "command.h"
#include "core/model/file_io.h"
#include "core/reports/game_xml.h"
#include "game_input.h"
#include "league_arguments.h"
#include "replace_check.h"

namespace tally::cli {
namespace {

struct ExportXmlOptions {
    std::string game;
    std::string out;
    LeagueArguments league;
};

int RunExportXml(CommandContext& ctx, const ExportXmlOptions& o) {
    if (o.out != "-" && !MayReplace(ctx, "export-xml", o.out, FileKind::kOther)) {
        return kExitRefused;
    }
    const std::optional<Game> game = LoadGameOrSaySo(ctx, o.game);
    if (!game) {
        return kExitRefused;
    }
    const std::optional<LeagueOptions> league = LeagueOptionsOrSaySo(ctx, o.league);
    if (!league) {
        return kExitRefused;
    }
    const std::string xml = GameXml(*game, *league);
    if (o.out == "-") {
        ctx.out << xml;
        return kExitOk;
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(xml.data()), xml.size());
    if (const FileResult r = ReplaceFile(o.out, bytes); !r) {
        ctx.err << "export-xml: Can't write " << o.out << ": " << r.reason << '\n';
        return kExitRefused;
    }
    ctx.out << "Wrote " << o.out << " as an XML game file\n";
    return kExitOk;
}

Runner DefineExportXml(CLI::App& app) {
    auto o = std::make_shared<ExportXmlOptions>();
    app.add_option("GAME.gam", o->game, "the game file")->required();
    app.add_option("-o,--output", o->out, "the XML file to write, or - for standard output")
        ->required();
    AddLeagueArguments(app, o->league, "count the game on an indoor field");
    return [o](CommandContext& ctx) { return RunExportXml(ctx, *o); };
}

const CommandRegistration registration({
    "export-xml",
    "write a game as the XML game file statistics offices exchange",
    DefineExportXml,
});

}  // namespace
}  // namespace tally::cli
