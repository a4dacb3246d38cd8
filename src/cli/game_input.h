// The game file a command reads, with the one line that says why it could not
// be read.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "command.h"
#include "core/model/game_file.h"

namespace tally::cli {

// The game, or nothing after "Can't load game PATH: reason" on ctx.err.
inline std::optional<Game> LoadGameOrSaySo(CommandContext& ctx, const std::string& path) {
    Game game = Game::New();
    if (FileResult r = Load(game, path); !r) {
        ctx.err << "Can't load game " << path << ": " << r.reason << '\n';
        return std::nullopt;
    }
    return game;
}

}  // namespace tally::cli
