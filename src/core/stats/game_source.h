// The games a statistic is computed over: the game being recorded, or saved
// game files read one at a time so that only one game is ever in memory.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/file_result.h"
#include "core/model/game.h"
#include "core/model/side.h"

namespace tally {

// A game file that added nothing because it could not be read whole.
struct SkippedGame {
    std::string path;
    FileResult result;
};

struct GameReadReport {
    std::vector<SkippedGame> skipped;
    bool allRead() const { return skipped.empty(); }
};

// Reads each file into a fresh game, hands it to `visit` and drops it before
// the next. A file that cannot be opened or is damaged is not visited (a
// partly read game would give partial figures) and is listed in the report.
GameReadReport ForEachGameFile(std::span<const std::string> paths,
                               const std::function<void(const Game&)>& visit);

// The side whose team record bears `teamName`: the visitor is tested first, so
// a game between two teams of one name is analysed for the visitor. Empty when
// neither team has the name (the game is skipped).
std::optional<Side> AnalysedSide(const Game& game, std::string_view teamName);

}  // namespace tally
