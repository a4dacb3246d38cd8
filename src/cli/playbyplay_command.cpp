// tallyfold-cli playbyplay GAME.gam [--title] [--settings FILE] [--indoor]: the play-by-play line
// of every play of a saved game, in play order.
#include <memory>
#include <ostream>
#include <string>

#include "command.h"
#include "core/reports/play_by_play_writer.h"
#include "game_input.h"
#include "league_arguments.h"

namespace tally::cli {
namespace {

struct PlayByPlayOptions {
    std::string path;
    bool title = false;
    LeagueArguments league;
};

int RunPlayByPlay(CommandContext& ctx, const PlayByPlayOptions& o) {
    const std::optional<Game> game = LoadGameOrSaySo(ctx, o.path);
    if (!game) {
        return kExitRefused;
    }
    const std::optional<LeagueOptions> league = LeagueOptionsOrSaySo(ctx, o.league);
    if (!league) {
        return kExitRefused;
    }
    if (o.title) {
        ctx.out << PlayByPlayTitle(game->header) << '\n';
    }
    for (const std::string& line : PlayByPlayLines(*game, *league)) {
        ctx.out << line << '\n';
    }
    return kExitOk;
}

Runner DefinePlayByPlay(CLI::App& app) {
    auto o = std::make_shared<PlayByPlayOptions>();
    app.add_option("GAME.gam", o->path, "the game file")->required();
    app.add_flag("--title", o->title, "start with the play-by-play title line");
    AddLeagueArguments(app, o->league, "compose the lines for an indoor field");
    return [o](CommandContext& ctx) { return RunPlayByPlay(ctx, *o); };
}

const CommandRegistration registration({
    "playbyplay",
    "print the play-by-play line of every play of a game",
    DefinePlayByPlay,
});

}  // namespace
}  // namespace tally::cli
