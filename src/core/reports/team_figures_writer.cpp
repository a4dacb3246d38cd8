#include "core/reports/team_figures_writer.h"

#include <vector>

#include "core/model/format.h"
#include "core/reports/html_page.h"
#include "core/stats/team_figure_rows.h"

namespace tally {

namespace {

constexpr std::string_view kTextHeading =
    "Team Name,Points Scored,First Downs,By Rush/Pass/Penalty,3rd Downs Made/Att/Eff,"
    "4th Downs Made/Att/Eff,Total Yards/Avg Per Play,Total Yards Rushing,Rushing Att/Avg,"
    "Total Yards Passing,Pass Att/Comp/Int,Average Yards Per Pass,Punts/Avg,Punt Returns/Avg,"
    "Punts Blocked,Kickoff Returns,Fumbles/Lost,Total Turnovers,Penalties/Yards,Sacks/Yards,"
    "Touchdowns,TDs Rush/Pass,Field Goal Att/Made,TimeOfPossession\n";

// The HTML headings name the kick off returns in full, unlike the text line.
constexpr std::string_view kHtmlHeadings =
    "Team Name,Points Scored,First Downs,By Rush/Pass/Penalty,3rd Downs Made/Att/Eff,"
    "4th Downs Made/Att/Eff,Total Yards/Avg Per Play,Total Yards Rushing,Rushing Att/Avg,"
    "Total Yards Passing,Pass Att/Comp/Int,Average Yards Per Pass,Punts/Avg,Punt Returns/Avg,"
    "Punts Blocked,Kickoff Returns/Yds/Avg,Fumbles/Lost,Total Turnovers,Penalties/Yards,"
    "Sacks/Yards,Touchdowns,TDs Rush/Pass,Field Goal Att/Made,TimeOfPossession";

std::string TextRow(std::string_view name, const TeamFigures& f) {
    const std::string team(name);
    return Format(
        "%s,%lld,%lld,%lld/%lld/%lld,%lld/%lld/%-3.0f,%lld/%lld/%-3.0f,%lld/%-3.1f,%lld,%lld/"
        "%-3.1f,%lld,%lld/%lld/%lld,%-3.1f,"
        "%lld/%-3.1f,%lld/%lld/%-3.0f,%lld,%lld/%lld/%-3.0f,%lld/%lld,%lld,%lld/%lld,%lld/"
        "%lld,%lld,%lld/%lld,%lld/%lld,%s\n",
        team.c_str(), f.points, f.firstDowns, f.firstDownsRush, f.firstDownsPass,
        f.firstDownsPenalty, f.thirdDownMade, f.thirdDownAttempts,
        static_cast<double>(f.thirdDownEfficiency), f.fourthDownMade, f.fourthDownAttempts,
        static_cast<double>(f.fourthDownEfficiency), f.totalYards,
        static_cast<double>(f.yardsPerPlay), f.rushYards, f.rushAttempts,
        static_cast<double>(f.yardsPerRush), f.passYards, f.passAttempts, f.completions,
        f.interceptions, static_cast<double>(f.yardsPerPass), f.punts,
        static_cast<double>(f.puntAverage), f.puntReturns, f.puntReturnYards,
        static_cast<double>(f.puntReturnAverage), f.puntsBlocked, f.kickOffReturns,
        f.kickOffReturnYards, static_cast<double>(f.kickOffReturnAverage), f.fumbles, f.fumblesLost,
        f.turnovers, f.penalties, f.penaltyYards, f.sacks, f.sackYards, f.touchdowns,
        f.touchdownsRush, f.touchdownsPass, f.fieldGoalAttempts, f.fieldGoalsMade,
        f.possessionText.str().c_str());
}

// The figures as rows and the teams as columns, as the window shows them: two
// columns of figures fit a narrow window and a printed page, where 24 did not.
void HtmlColumns(std::string& out, std::string_view firstName, const TeamFigures& first,
                 std::string_view secondName, const TeamFigures& second) {
    const std::vector<std::string> left = FormatTeamFigureRows(first);
    const std::vector<std::string> right = FormatTeamFigureRows(second);
    std::string_view headings = kHtmlHeadings;
    headings.remove_prefix(headings.find(',') + 1);  // "Team Name" heads the columns
    out += Format("\n\t<tr bgcolor=%s>", kHtmlHeadingColour);
    AppendHtmlCell(out, "");
    AppendHtmlCell(out, firstName);
    AppendHtmlCell(out, secondName);
    out += "</tr>\n";
    for (std::size_t i = 0; i < left.size() && i < right.size(); ++i) {
        const std::size_t end = headings.find(',');
        out += "\n\t<tr>";
        AppendHtmlCell(out, headings.substr(0, end));
        AppendHtmlCell(out, left[i]);
        AppendHtmlCell(out, right[i]);
        out += "</tr>\n";
        headings.remove_prefix(end == std::string_view::npos ? headings.size() : end + 1);
    }
}

void WriteTwoRows(std::string& out, const ExportMode& mode, std::string_view title,
                  std::string_view firstName, const TeamFigures& first, std::string_view secondName,
                  const TeamFigures& second) {
    if (!mode.html) {
        out += kTextHeading;
        out += TextRow(firstName, first);
        out += TextRow(secondName, second);
        return;
    }
    AppendHtmlPageHead(out, title, mode);
    out += kHtmlTableStart;
    HtmlColumns(out, firstName, first, secondName, second);
    out += kHtmlTableEnd;
    AppendHtmlPageFoot(out, mode);
}

}  // namespace

void WriteGameSummary(std::string& out, const ExportMode& mode, std::string_view homeName,
                      const TeamFigures& home, std::string_view visitorName,
                      const TeamFigures& visitor) {
    WriteTwoRows(out, mode, "Game Summary", homeName, home, visitorName, visitor);
}

void WriteTeamStatistics(std::string& out, const ExportMode& mode, std::string_view teamName,
                         const TeamFigures& team, const TeamFigures& opponents) {
    WriteTwoRows(out, mode, "Team Statistics", teamName, team, "Opponents", opponents);
}

}  // namespace tally
