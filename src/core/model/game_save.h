// Writing a game file where the scorer asked, with the one message every save
// of the program shows when it could not: "The game file could not be written:
// " and why, under the caller's title.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/game.h"
#include "core/model/refusal.h"

namespace tally {

// Nothing when `game` was written to `path`; `game` itself is left as it was
// (its own path included). A file of another kind at `path` is never replaced.
std::optional<Refusal> SaveGameFile(const Game& game, const std::string& path,
                                    std::string_view title);

}  // namespace tally
