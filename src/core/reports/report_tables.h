// The game summary, team statistics, scoring summary, drive summary and play
// by play as typed tables for the data exports. The figures come from the
// same computations as the windows; a window's "a/b/c" figure is one column
// each, in the window's order.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/reports/figures_panel.h"
#include "core/reports/report_table.h"
#include "core/stats/drive_summary.h"
#include "core/stats/scoring_summary.h"
#include "core/stats/team_figures.h"

namespace tally {

// "Team", then the 23 figures one value a column ("Time Of Possession" as its
// "m:ss" text); the first column label as the wording of the window says it.
std::vector<std::string> TeamFigureColumns(FigureLabels wording);
// One row per team.
ReportTable TeamFiguresTable(FigureLabels wording, std::string_view firstName,
                             const TeamFigures& first, std::string_view secondName,
                             const TeamFigures& second);

// Team, Plays, Yards, Clock, Play; a try has no plays, yards or clock.
ReportTable ScoringSummaryTable(std::span<const ScoringLine> lines);
// Team, Plays, Yards, Duration, Result.
ReportTable DriveSummaryTable(std::span<const DriveLine> lines);
// Play (from 1) and the play-by-play line.
ReportTable PlayByPlayTable(std::span<const std::string> lines);

}  // namespace tally
