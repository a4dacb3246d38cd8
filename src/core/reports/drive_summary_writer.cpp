#include "core/reports/drive_summary_writer.h"

#include "core/model/format.h"
#include "core/reports/html_page.h"

namespace tally {

void WriteDriveSummary(std::string& out, const ExportMode& mode, std::span<const DriveLine> lines) {
    if (!mode.html) {
        out += "Team, Plays, Yards, Duration, Result\n";
        for (const DriveLine& line : lines) {
            out += Format("%s: %d Plays,%d Yards, Duration:%s, %s\n", line.team.c_str(), line.plays,
                          line.yards, line.durationText.c_str(), line.result.c_str());
        }
        return;
    }
    AppendHtmlPageHead(out, "Drive Summary", mode);
    out += kHtmlTableStart;
    out += Format(
        "\n\t<tr bgcolor=%s>\n\t\t<td align=center>Team</td>\n\t\t<td align=center>Plays</td>"
        "\n\t\t<td align=center>Yards</td>\n\t\t<td align=center>Duration</td>"
        "\n\t\t<td align=center>Result</td></tr>\n",
        kHtmlHeadingColour);
    for (const DriveLine& line : lines) {
        out += Format(
            "\n\t<tr>\n\t\t<td align=center>%s</td>\n\t\t<td align=center>%d</td>"
            "\n\t\t<td align=center>%d</td>\n\t\t\n\t\t<td align=center>%s</td>"
            "\n\t\t<td align=center>%s</td>\n\t\t</tr>\n",
            EscapeHtml(line.team).c_str(), line.plays, line.yards,
            EscapeHtml(line.durationText).c_str(), EscapeHtml(line.result).c_str());
    }
    out += kHtmlTableEnd;
    AppendHtmlPageFoot(out, mode);
}

}  // namespace tally
