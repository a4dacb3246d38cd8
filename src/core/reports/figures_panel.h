// The text of the game summary and team statistics windows: caption, the two
// column headings, the 23 row labels and the two columns of figures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/stats/team_figures.h"

namespace tally {

struct FiguresPanel {
    std::string caption;
    std::string leftHeading;
    std::string rightHeading;
    std::vector<std::string> labels;  // 23, the first "Total Points" or "Points Scored"
    std::vector<std::string> left;
    std::vector<std::string> right;
};

enum class FigureLabels { kGameSummary, kTeamStatistics };

std::vector<std::string> TeamFigureLabels(FigureLabels wording);
// The figures of one team, one line per row, in the rows' formats.
std::vector<std::string> TeamFigureColumn(const TeamFigures& figures);

// Home on the left, the visitor on the right.
FiguresPanel GameSummaryPanel(std::string_view homeName, const TeamFigures& home,
                              std::string_view visitorName, const TeamFigures& visitor);
// "<team> Versus Opponents": the team's totals beside the opponents'.
FiguresPanel TeamStatsPanel(std::string_view teamName, const TeamFigures& team,
                            const TeamFigures& opponents);

}  // namespace tally
