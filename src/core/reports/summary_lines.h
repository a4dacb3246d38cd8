// The text of the scoring and drive summary windows: the score-by-quarter box
// with its headings and team names, and the list lines.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/stats/scoring_summary.h"

namespace tally {

inline constexpr std::array<std::string_view, 7> kScoreBoxHeadings = {
    "Score By Quarter:", "1", "2", "3", "4", "OT", "Final"};

struct ScoreBoxText {
    std::string homeName;     // row heading of the home cells
    std::string visitorName;  // row heading of the visitor cells
    ScoreByQuarter cells;     // quarters 1 to 4, OT, Final
};

ScoreBoxText ScoreBoxFor(const Game& game, const LeagueOptions& options);

// One line per score and per try, as the scoring summary list shows them.
std::vector<std::string> ScoringSummaryLines(const Game& game, const LeagueOptions& options);
// One line per drive that ended in a result, as the drive summary list shows them.
std::vector<std::string> DriveSummaryLines(const Game& game, const LeagueOptions& options);

}  // namespace tally
