// tallyfold-cli playbyplay GAME.gam [--title] [--indoor]: the play-by-play line
// of every play of a saved game, in play order.
#include <ostream>
#include <string>

#include "command.h"
#include "core/engine/play_line.h"
#include "core/model/format.h"
#include "core/model/game_file.h"
#include "core/settings/league_options.h"

namespace tally::cli {
namespace {

int RunPlayByPlay(CommandContext& ctx) {
    const std::string* path = nullptr;
    bool title = false;
    LeagueOptions options;
    for (const std::string& arg : ctx.args) {
        if (arg == "--title") {
            title = true;
        } else if (arg == "--indoor") {
            options.indoorField = true;
        } else if (arg.starts_with("-") || path != nullptr) {
            return UsageError(ctx, "playbyplay");
        } else {
            path = &arg;
        }
    }
    if (path == nullptr) {
        return UsageError(ctx, "playbyplay");
    }

    Game game = Game::New();
    if (FileResult r = Load(game, *path); !r) {
        ctx.err << "Can't load game " << *path << ": " << r.reason << '\n';
        return kExitRefused;
    }
    const GameHeader& h = game.header;
    if (title) {
        ctx.out << Format("Play By Play, %s vs %s, %d/%d/%d", h.homeName.str().c_str(),
                          h.visitorName.str().c_str(), h.gameDate.month, h.gameDate.day,
                          h.gameDate.year)
                << '\n';
    }
    for (const Play& play : game.plays) {
        ctx.out << ComposePlayLine(play, h.homeName.view(), h.visitorName.view(), options) << '\n';
    }
    return kExitOk;
}

const CommandRegistration registration({
    "playbyplay",
    "GAME.gam [--title] [--indoor]",
    "print the play-by-play line of every play of a game",
    RunPlayByPlay,
});

}  // namespace
}  // namespace tally::cli
