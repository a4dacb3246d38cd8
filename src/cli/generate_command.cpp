// tallyfold-cli generate --games N --teams T --seed S --out DIR [--logs]: a
// season of team files and complete game files, each game replayed from a
// generated scorer's log (kept beside it with --logs); the same seed always
// gives the same files.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "command.h"
#include "core/generate/season_generator.h"

namespace tally::cli {
namespace {

struct GenerateOptions {
    SeasonOptions season;
    std::string out;
};

int RunGenerate(CommandContext& ctx, const GenerateOptions& o) {
    std::error_code ec;
    std::filesystem::create_directories(o.out, ec);
    if (ec) {
        ctx.err << "generate: cannot create " << o.out << ": " << ec.message() << '\n';
        return kExitRefused;
    }
    const GeneratedSeason season = GenerateSeason(o.season, o.out);
    if (!season.ok) {
        ctx.err << "generate: " << season.error << '\n';
        return kExitRefused;
    }
    ctx.out << "wrote " << season.teamFiles.size() << " team files and " << season.gameFiles.size()
            << " game files to " << o.out << '\n';
    return kExitOk;
}

Runner DefineGenerate(CLI::App& app) {
    auto o = std::make_shared<GenerateOptions>();
    SeasonOptions& season = o->season;
    AddWholeNumber(app, "--games", season.games, "how many games")->check(CLI::Range(0, 9999));
    AddWholeNumber(app, "--teams", season.teams, "how many teams")
        ->check(CLI::Range(2, 99))
        ->type_name("T");
    AddWholeNumber(app, "--seed", season.seed, "the seed of the season")->type_name("S");
    app.add_option("--out", o->out, "the folder to write to")->required()->type_name("DIR");
    app.add_flag("--logs", season.keepLogs, "keep each game's scorer's log beside it");
    return [o](CommandContext& ctx) { return RunGenerate(ctx, *o); };
}

const CommandRegistration registration({
    "generate",
    "write a generated season of team and game files, the same for the same seed",
    DefineGenerate,
});

}  // namespace
}  // namespace tally::cli
