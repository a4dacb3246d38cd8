#include "core/reports/scoring_summary_writer.h"

#include "core/model/format.h"
#include "core/reports/html_page.h"

namespace tally {

std::string ScoringDescription(const ScoringLine& line) {
    if (line.clockSeconds < 10) {
        return Format("at %d:0%d %s", line.clockMinutes, line.clockSeconds, line.playLine.c_str());
    }
    return Format("at %d:%d %s", line.clockMinutes, line.clockSeconds, line.playLine.c_str());
}

namespace {

void ScoreBoxTable(std::string& out, const ScoreBoxText& box) {
    out += kHtmlTableStart;
    out += Format("\n\t<tr bgcolor=%s>", kHtmlHeadingColour);
    for (const std::string_view heading : kScoreBoxHeadings) {
        AppendHtmlCell(out, heading);
    }
    out += "</tr>\n";
    const auto row = [&out](const std::string& name, const auto& cells) {
        out += "\n\t<tr>";
        AppendHtmlCell(out, name);
        for (const std::string& cell : cells) {
            AppendHtmlCell(out, cell);
        }
        out += "</tr>\n";
    };
    row(box.visitorName, box.cells.visitor);
    row(box.homeName, box.cells.home);
    out += kHtmlTableEnd;
}

}  // namespace

void WriteScoringSummary(std::string& out, const ExportMode& mode,
                         std::span<const ScoringLine> lines, const ScoreBoxText* scoreBox) {
    using Kind = ScoringLine::Kind;
    if (!mode.html) {
        out += "Team, Plays, Yards, Description\n";
        for (const ScoringLine& line : lines) {
            if (line.kind == Kind::kConversion) {
                out += Format("%s: n/a, n/a, %s\n", line.team.c_str(), line.playLine.c_str());
            } else {
                out += Format("%s: %d Plays,%d Yards,%s\n", line.team.c_str(), line.plays,
                              line.yards, ScoringDescription(line).c_str());
            }
        }
        return;
    }
    AppendHtmlPageHead(out, "Scoring Summary", mode);
    if (scoreBox != nullptr) {
        ScoreBoxTable(out, *scoreBox);
    }
    out += kHtmlTableStart;
    out += Format(
        "\n\t<tr bgcolor=%s>\n\t\t<td align=center>Team</td>\n\t\t<td align=center>Plays</td>"
        "\n\t\t<td align=center>Yards</td>\n\t\t<td align=center>Description</td></tr>\n",
        kHtmlHeadingColour);
    for (const ScoringLine& line : lines) {
        const std::string team = EscapeHtml(line.team);
        if (line.kind == Kind::kConversion) {
            out += Format(
                "\n\t<tr>\n\t\t<td align=center>%s</td>\n\t\t<td align=center> n/a </td>"
                "\n\t\t<td align=center> n/a </td>\n\t\t<td align=center>%s</td>\n\t\t</tr>\n",
                team.c_str(), EscapeHtml(line.playLine).c_str());
        } else {
            out += Format(
                "\n\t<tr>\n\t\t<td align=center>%s</td>\n\t\t<td align=center>%d</td>"
                "\n\t\t<td align=center>%d</td>\n\t\t<td align=center>%s</td>\n\t\t</tr>\n",
                team.c_str(), line.plays, line.yards,
                EscapeHtml((line.safety ? "Safety " : "") + ScoringDescription(line)).c_str());
        }
    }
    out += kHtmlTableEnd;
    AppendHtmlPageFoot(out, mode);
}

}  // namespace tally
