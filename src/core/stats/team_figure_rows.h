// The 23 rows in which the game summary and the team statistics show a
// team's figures: labels, printf formats and the formatted values.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/stats/team_figures.h"

namespace tally {

struct TeamFigureRow {
    std::string_view gameSummaryLabel;
    std::string_view teamStatsLabel;
    std::string_view format;
};

inline constexpr std::size_t kTeamFigureRowCount = 23;

std::span<const TeamFigureRow> TeamFigureRows();

// The row's figures through the row's format; empty for a row past the last.
std::string FormatTeamFigureRow(std::size_t row, const TeamFigures& figures);
// All 23, in display order.
std::vector<std::string> FormatTeamFigureRows(const TeamFigures& figures);

}  // namespace tally
