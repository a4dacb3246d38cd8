// tallyfold-cli chart GAME.gam --quarter N -o FILE.svg [--settings FILE] [--indoor]: the field
// chart of one quarter of a saved game as an SVG picture.
#include <memory>
#include <ostream>
#include <string>

#include "command.h"
#include "core/model/file_io.h"
#include "core/reports/chart_svg.h"
#include "game_input.h"
#include "league_arguments.h"
#include "replace_check.h"

namespace tally::cli {
namespace {

constexpr int kHighestQuarter = 99;  // overtime periods follow the fourth quarter

struct ChartOptions {
    std::string path;
    int quarter = 1;
    std::string out;
    LeagueArguments league;
};

int RunChart(CommandContext& ctx, const ChartOptions& o) {
    const std::optional<Game> game = LoadGameOrSaySo(ctx, o.path);
    if (!game) {
        return kExitRefused;
    }
    const std::optional<LeagueOptions> league = LeagueOptionsOrSaySo(ctx, o.league);
    if (!league) {
        return kExitRefused;
    }
    GameState state;
    state.quarter = o.quarter - 1;
    if (!game->plays.empty()) {
        state.homeHasBall = game->plays.back().HomeHasBall();
    }
    const std::string svg = WriteChartSvg(*game, state, *league);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size());
    if (!MayReplace(ctx, "chart", o.out, FileKind::kOther)) {
        return kExitRefused;
    }
    if (FileResult r = ReplaceFile(o.out, bytes); !r) {
        ctx.err << "Can't write " << o.out << ": " << r.reason << '\n';
        return kExitRefused;
    }
    return kExitOk;
}

Runner DefineChart(CLI::App& app) {
    auto o = std::make_shared<ChartOptions>();
    app.add_option("GAME.gam", o->path, "the game file")->required();
    AddWholeNumber(app, "--quarter", o->quarter,
                   "the quarter charted: 1 to 4, 5 and on for overtime periods")
        ->required()
        ->check(CLI::Range(1, kHighestQuarter));
    app.add_option("-o", o->out, "the SVG file written")->required()->type_name("FILE.svg");
    AddLeagueArguments(app, o->league, "chart on the 50-yard indoor field");
    return [o](CommandContext& ctx) { return RunChart(ctx, *o); };
}

const CommandRegistration registration({
    "chart",
    "write the field chart of one quarter of a game as an SVG picture",
    DefineChart,
});

}  // namespace
}  // namespace tally::cli
