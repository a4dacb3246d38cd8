#include "core/reports/report_tables.h"

#include <array>

#include "core/model/format.h"

namespace tally {

namespace {

// After the first column, which the window labels "Total Points" or "Points Scored".
constexpr std::array<std::string_view, 43> kFigureColumns = {
    "First Downs",
    "First Downs Rush",
    "First Downs Pass",
    "First Downs Penalty",
    "3rd Downs Made",
    "3rd Downs Att",
    "3rd Downs Eff",
    "4th Downs Made",
    "4th Downs Att",
    "4th Downs Eff",
    "Total Yards",
    "Avg Per Play",
    "Total Yards Rushing",
    "Rushing Att",
    "Rushing Avg",
    "Total Yards Passing",
    "Pass Att",
    "Pass Comp",
    "Pass Int",
    "Average Yards Per Pass",
    "Punts",
    "Punts Avg",
    "Punt Returns",
    "Punt Returns Yds",
    "Punt Returns Avg",
    "Punts Blocked",
    "Kickoff Returns",
    "Kickoff Returns Yds",
    "Kickoff Returns Avg",
    "Fumbles",
    "Fumbles Lost",
    "Total Turnovers",
    "Penalties",
    "Penalties Yards",
    "Sacks",
    "Sacks Yards",
    "Touchdowns",
    "TDs Rush",
    "TDs Pass",
    "Field Goal Att",
    "Field Goal Made",
    "Time Of Possession",
    // The same time as a number a spreadsheet can sum.
    "Time Of Possession Seconds",
};

// In the order of the window's rows; the decimals are those of the row formats.
std::vector<ReportValue> FigureCells(std::string_view name, const TeamFigures& f) {
    return {std::string(name),
            Whole(f.points),
            Whole(f.firstDowns),
            Whole(f.firstDownsRush),
            Whole(f.firstDownsPass),
            Whole(f.firstDownsPenalty),
            Whole(f.thirdDownMade),
            Whole(f.thirdDownAttempts),
            Places(f.thirdDownEfficiency, 0),
            Whole(f.fourthDownMade),
            Whole(f.fourthDownAttempts),
            Places(f.fourthDownEfficiency, 0),
            Whole(f.totalYards),
            Places(f.yardsPerPlay, 1),
            Whole(f.rushYards),
            Whole(f.rushAttempts),
            Places(f.yardsPerRush, 1),
            Whole(f.passYards),
            Whole(f.passAttempts),
            Whole(f.completions),
            Whole(f.interceptions),
            Places(f.yardsPerPass, 1),
            Whole(f.punts),
            Places(f.puntAverage, 1),
            Whole(f.puntReturns),
            Whole(f.puntReturnYards),
            Places(f.puntReturnAverage, 0),
            Whole(f.puntsBlocked),
            Whole(f.kickOffReturns),
            Whole(f.kickOffReturnYards),
            Places(f.kickOffReturnAverage, 0),
            Whole(f.fumbles),
            Whole(f.fumblesLost),
            Whole(f.turnovers),
            Whole(f.penalties),
            Whole(f.penaltyYards),
            Whole(f.sacks),
            Whole(f.sackYards),
            Whole(f.touchdowns),
            Whole(f.touchdownsRush),
            Whole(f.touchdownsPass),
            Whole(f.fieldGoalAttempts),
            Whole(f.fieldGoalsMade),
            f.possessionText.str(),
            ReportValue{std::int64_t{f.possessionMinutes} * 60 + f.possessionSeconds}};
}

}  // namespace

std::vector<std::string> TeamFigureColumns(FigureLabels wording) {
    std::vector<std::string> columns = {"Team", TeamFigureLabels(wording).front()};
    columns.insert(columns.end(), kFigureColumns.begin(), kFigureColumns.end());
    return columns;
}

ReportTable TeamFiguresTable(FigureLabels wording, std::string_view firstName,
                             const TeamFigures& first, std::string_view secondName,
                             const TeamFigures& second) {
    return {wording == FigureLabels::kGameSummary ? "Game Summary" : "Team Statistics",
            TeamFigureColumns(wording),
            {FigureCells(firstName, first), FigureCells(secondName, second)}};
}

ReportTable ScoringSummaryTable(std::span<const ScoringLine> lines) {
    ReportTable table{"Scoring Summary", {"Team", "Plays", "Yards", "Clock", "Play"}, {}};
    for (const ScoringLine& line : lines) {
        if (line.kind == ScoringLine::Kind::kConversion) {
            table.rows.push_back({line.team, {}, {}, {}, line.playLine});
        } else {
            table.rows.push_back({line.team, Whole(line.plays), Whole(line.yards),
                                  Format("%d:%02d", line.clockMinutes, line.clockSeconds),
                                  line.playLine});
        }
    }
    return table;
}

ReportTable DriveSummaryTable(std::span<const DriveLine> lines) {
    ReportTable table{"Drive Summary", {"Team", "Plays", "Yards", "Duration", "Result"}, {}};
    for (const DriveLine& line : lines) {
        table.rows.push_back(
            {line.team, Whole(line.plays), Whole(line.yards), line.durationText, line.result});
    }
    return table;
}

ReportTable PlayByPlayTable(std::span<const std::string> lines) {
    ReportTable table{"Play By Play", {"Play", "Description"}, {}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        table.rows.push_back({static_cast<std::int64_t>(i + 1), lines[i]});
    }
    return table;
}

}  // namespace tally
