#include "core/stats/team_figure_rows.h"

#include <array>

#include "core/model/format.h"

namespace tally {

namespace {

constexpr std::array<TeamFigureRow, kTeamFigureRowCount> kRows = {{
    {"Total Points", "Points Scored", "%d"},
    {"First Downs", "First Downs", "%d"},
    {"By Rush/Pass/Penalty", "By Rush/Pass/Penalty", "%d/%d/%d"},
    {"3rd Downs Made/Att/Eff", "3rd Downs Made/Att/Eff", "%d/%d/%-3.0f"},
    {"4th Downs Made/Att/Eff", "4th Downs Made/Att/Eff", "%d/%d/%-3.0f"},
    {"Total Yards/Avg Per Play", "Total Yards/Avg Per Play", "%d/%-3.1f"},
    {"Total Yards Rushing", "Total Yards Rushing", "%d"},
    {"Rushing Att/Avg", "Rushing Att/Avg", "%d/%-3.1f"},
    {"Total Yards Passing", "Total Yards Passing", "%d"},
    {"Pass Att/Comp/Int", "Pass Att/Comp/Int", "%d/%d/%d"},
    {"Average Yards Per Pass", "Average Yards Per Pass", "%-3.1f"},
    {"Punts/Avg", "Punts/Avg", "%d/%-3.1f"},
    {"Punt Returns/Yds/Avg", "Punt Returns/Yds/Avg", "%d/%d/%-3.0f"},
    {"Punts Blocked", "Punts Blocked", "%d"},
    {"Kickoff Returns/Yds/Avg", "Kickoff Returns/Yds/Avg", "%d/%d/%-3.0f"},
    {"Fumbles/Lost", "Fumbles/Lost", "%d/%d"},
    {"Total Turnovers", "Total Turnovers", "%d"},
    {"Penalties/Yards", "Penalties/Yards", "%d/%d"},
    {"Sacks/Yards", "Sacks/Yards", "%d/%d"},
    {"Touchdowns", "Touchdowns", "%d"},
    {"TDs Rush/Pass", "TDs Rush/Pass", "%d/%d"},
    {"Field Goal Att/Made", "Field Goal Att/Made", "%d/%d"},
    {"Time Of Possession", "Time Of Possession", "%s"},
}};

}  // namespace

std::span<const TeamFigureRow> TeamFigureRows() {
    return kRows;
}

// The literals repeat the table's formats so that the compiler checks each
// row's arguments against its format.
std::string FormatTeamFigureRow(std::size_t row, const TeamFigures& f) {
    switch (row) {
        case 0:
            return Format("%lld", f.points);
        case 1:
            return Format("%lld", f.firstDowns);
        case 2:
            return Format("%lld/%lld/%lld", f.firstDownsRush, f.firstDownsPass, f.firstDownsPenalty);
        case 3:
            return Format("%lld/%lld/%-3.0f", f.thirdDownMade, f.thirdDownAttempts,
                          static_cast<double>(f.thirdDownEfficiency));
        case 4:
            return Format("%lld/%lld/%-3.0f", f.fourthDownMade, f.fourthDownAttempts,
                          static_cast<double>(f.fourthDownEfficiency));
        case 5:
            return Format("%lld/%-3.1f", f.totalYards, static_cast<double>(f.yardsPerPlay));
        case 6:
            return Format("%lld", f.rushYards);
        case 7:
            return Format("%lld/%-3.1f", f.rushAttempts, static_cast<double>(f.yardsPerRush));
        case 8:
            return Format("%lld", f.passYards);
        case 9:
            return Format("%lld/%lld/%lld", f.passAttempts, f.completions, f.interceptions);
        case 10:
            return Format("%-3.1f", static_cast<double>(f.yardsPerPass));
        case 11:
            return Format("%lld/%-3.1f", f.punts, static_cast<double>(f.puntAverage));
        case 12:
            return Format("%lld/%lld/%-3.0f", f.puntReturns, f.puntReturnYards,
                          static_cast<double>(f.puntReturnAverage));
        case 13:
            return Format("%lld", f.puntsBlocked);
        case 14:
            return Format("%lld/%lld/%-3.0f", f.kickOffReturns, f.kickOffReturnYards,
                          static_cast<double>(f.kickOffReturnAverage));
        case 15:
            return Format("%lld/%lld", f.fumbles, f.fumblesLost);
        case 16:
            return Format("%lld", f.turnovers);
        case 17:
            return Format("%lld/%lld", f.penalties, f.penaltyYards);
        case 18:
            return Format("%lld/%lld", f.sacks, f.sackYards);
        case 19:
            return Format("%lld", f.touchdowns);
        case 20:
            return Format("%lld/%lld", f.touchdownsRush, f.touchdownsPass);
        case 21:
            return Format("%lld/%lld", f.fieldGoalAttempts, f.fieldGoalsMade);
        case 22:
            return Format("%s", f.possessionText.str().c_str());
        default:
            return {};
    }
}

std::vector<std::string> FormatTeamFigureRows(const TeamFigures& figures) {
    std::vector<std::string> lines;
    lines.reserve(kTeamFigureRowCount);
    for (std::size_t row = 0; row < kTeamFigureRowCount; ++row) {
        lines.push_back(FormatTeamFigureRow(row, figures));
    }
    return lines;
}

}  // namespace tally
