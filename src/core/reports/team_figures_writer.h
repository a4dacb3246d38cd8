// The game summary and the team statistics export: the 23 team figures of two
// teams, as two comma-separated lines or as an HTML table of a row a figure.
#pragma once

#include <string>
#include <string_view>

#include "core/reports/export_settings.h"
#include "core/stats/team_figures.h"

namespace tally {

// The home and the visiting team of one game over the period on screen.
void WriteGameSummary(std::string& out, const ExportMode& mode, std::string_view homeName,
                      const TeamFigures& home, std::string_view visitorName,
                      const TeamFigures& visitor);

// The analysed team's totals and those of its opponents ("Opponents").
void WriteTeamStatistics(std::string& out, const ExportMode& mode, std::string_view teamName,
                         const TeamFigures& team, const TeamFigures& opponents);

}  // namespace tally
