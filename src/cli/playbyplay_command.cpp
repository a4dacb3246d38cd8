// tallyfold-cli playbyplay GAME.gam [--title] [--indoor]: the play-by-play line
// of every play of a saved game, in play order.
#include <memory>
#include <ostream>
#include <string>

#include "command.h"
#include "core/reports/play_by_play_writer.h"
#include "core/settings/league_options.h"
#include "game_input.h"

namespace tally::cli {
namespace {

struct PlayByPlayOptions {
    std::string path;
    bool title = false;
    bool indoor = false;
};

int RunPlayByPlay(CommandContext& ctx, const PlayByPlayOptions& o) {
    const std::optional<Game> game = LoadGameOrSaySo(ctx, o.path);
    if (!game) {
        return kExitRefused;
    }
    LeagueOptions league;
    league.indoorField = o.indoor;
    if (o.title) {
        ctx.out << PlayByPlayTitle(game->header) << '\n';
    }
    for (const std::string& line : PlayByPlayLines(*game, league)) {
        ctx.out << line << '\n';
    }
    return kExitOk;
}

Runner DefinePlayByPlay(CLI::App& app) {
    auto o = std::make_shared<PlayByPlayOptions>();
    app.add_option("GAME.gam", o->path, "the game file")->required();
    app.add_flag("--title", o->title, "start with the play-by-play title line");
    app.add_flag("--indoor", o->indoor, "compose the lines for an indoor field");
    return [o](CommandContext& ctx) { return RunPlayByPlay(ctx, *o); };
}

const CommandRegistration registration({
    "playbyplay",
    "print the play-by-play line of every play of a game",
    DefinePlayByPlay,
});

}  // namespace
}  // namespace tally::cli
