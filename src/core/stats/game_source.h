// The games a statistic is computed over: the game being recorded, or saved
// game files read one at a time so that only one game is ever in memory.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/file_result.h"
#include "core/model/game.h"
#include "core/model/play_facts.h"
#include "core/model/side.h"
#include "core/stats/path_list.h"

namespace tally {

// A game file that added nothing because it could not be read whole.
struct SkippedGame {
    std::string path;
    FileResult result;

    // "PATH: why", naming the file once: the reasons of a file that cannot be
    // opened already start with its path, those of a damaged one do not.
    std::string Said() const;
};

struct GameReadReport {
    std::vector<SkippedGame> skipped;
    // Games read whole in which the analysed team plays.
    std::size_t analysed = 0;
    bool allRead() const { return skipped.empty(); }
};

// Reads each file into a fresh game, hands it to `visit` and drops it before
// the next. A file that cannot be opened or is damaged is not visited (a
// partly read game would give partial figures) and is listed in the report.
// With `jobs` above one, that many threads read and decode the files ahead of
// `visit`, which still takes them one at a time in order on the calling
// thread: the same games in the same order, whatever the number of jobs.
GameReadReport ForEachGameFile(PathSpan paths, const std::function<void(const Game&)>& visit,
                               unsigned jobs = 1);

// How the statistics read saved games: the fields they use, straight from
// each play record's bytes, or every record decoded whole as opening a game
// decodes it. Both give the same games and the same verdicts on damage.
enum class GameReading { kStatFields, kWholeGames };

// One game of the analysed team as the statistics see it.
struct AnalysedGame {
    Side side = Side::kHome;  // the analysed team's
    std::span<const PlayFacts> plays;
};

// Reads each file once, in order, into one buffer kept across files; a game
// in which the team plays is handed to `visit`, the others are only checked.
// Files that cannot be opened or are damaged are skipped as ForEachGameFile
// skips them, and `jobs` reads them ahead as it does.
GameReadReport ForEachAnalysedGame(PathSpan paths, std::string_view teamName, GameReading reading,
                                   const std::function<void(const AnalysedGame&)>& visit,
                                   unsigned jobs = 1);

// The side whose team record bears `teamName`: the visitor is tested first, so
// a game between two teams of one name is analysed for the visitor. Empty when
// neither team has the name (the game is skipped).
std::optional<Side> AnalysedSide(std::string_view visitorName, std::string_view homeName,
                                 std::string_view teamName);
std::optional<Side> AnalysedSide(const Game& game, std::string_view teamName);

// The plays of an in-memory game as the statistics read them; they point into `game`.
std::vector<PlayFacts> FactsOfPlays(const Game& game);

}  // namespace tally
