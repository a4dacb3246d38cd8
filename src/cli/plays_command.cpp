// tallyfold-cli plays GAME.gam... [--csv] [--settings FILE] [--indoor]: every recorded play of
// the games as one row of decoded fields, as aligned text or as comma-separated
// values with a header row, for a spreadsheet, R or pandas.
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "command.h"
#include "core/reports/csv_writer.h"
#include "core/reports/plays_table.h"
#include "core/reports/report_table.h"
#include "core/stats/game_source.h"
#include "game_list.h"
#include "league_arguments.h"

namespace tally::cli {
namespace {

struct PlaysOptions {
    GameListArguments games;
    bool csv = false;
    LeagueArguments league;
};

int RunPlays(CommandContext& ctx, PlaysOptions& o) {
    const std::optional<LeagueOptions> league = LeagueOptionsOrSaySo(ctx, o.league);
    if (!league) {
        return kExitRefused;
    }
    const std::optional<PathList> games = GameListOf(o.games, ctx, std::cin, "plays");
    if (!games) {
        return kExitRefused;
    }
    if (games->empty()) {
        throw UsageError("name one game file or more");
    }
    ReportTable table{"plays", PlayColumns(), {}};
    std::string csv;
    if (o.csv) {
        AppendCsvHeader(csv, table.columns);
    }
    // A CSV row is written once made, so that a long season is never held whole.
    const GameReadReport report = ForEachGameFile(
        *games,
        [&](const Game& game) {
            for (const std::vector<ReportValue>& row : PlayRows(game, *league)) {
                if (o.csv) {
                    AppendCsvRecord(csv, row);
                } else {
                    table.rows.push_back(row);
                }
            }
            ctx.out << csv;
            csv.clear();
        },
        o.games.jobs);
    for (const SkippedGame& skipped : report.skipped) {
        ctx.err << "plays: skipped " << skipped.Said() << '\n';
    }
    if (!o.csv) {
        for (const std::string& line : TableLines(table)) {
            ctx.out << line << '\n';
        }
    }
    ctx.out << csv;
    return report.skipped.size() == games->size() ? kExitRefused : kExitOk;
}

Runner DefinePlays(CLI::App& app) {
    auto o = std::make_shared<PlaysOptions>();
    AddGameListArguments(app, o->games, "the game files, in order");
    app.add_flag("--csv", o->csv, "comma-separated values with a header row");
    AddLeagueArguments(app, o->league, "measure spots on an indoor field");
    return [o](CommandContext& ctx) { return RunPlays(ctx, *o); };
}

const CommandRegistration registration({
    "plays",
    "print every play of the games as one row of decoded fields",
    DefinePlays,
});

}  // namespace
}  // namespace tally::cli
