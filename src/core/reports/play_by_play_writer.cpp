#include "core/reports/play_by_play_writer.h"

#include "core/engine/play_line.h"
#include "core/model/format.h"
#include "core/reports/html_page.h"

namespace tally {

std::string PlayByPlayTitle(const GameHeader& h) {
    return Format("Play By Play, %s vs %s, %d/%d/%d", h.homeName.str().c_str(),
                  h.visitorName.str().c_str(), h.gameDate.month, h.gameDate.day, h.gameDate.year);
}

std::vector<std::string> PlayByPlayLines(const Game& game, const LeagueOptions& options) {
    std::vector<std::string> lines;
    lines.reserve(game.plays.size());
    for (const Play& play : game.plays) {
        lines.push_back(ComposePlayLine(play, game.header.homeName.view(),
                                        game.header.visitorName.view(), options));
    }
    return lines;
}

void WritePlayByPlay(std::string& out, const ExportMode& mode, std::string_view title,
                     std::span<const std::string> lines) {
    const std::string heading(title);
    if (!mode.html) {
        out += Format("%s\n", heading.c_str());
        for (const std::string& line : lines) {
            out += Format("%s\n", line.c_str());
        }
        return;
    }
    AppendHtmlPageHead(out, title, mode);
    out += kHtmlTableStart;
    out += Format("\n\t<tr bgcolor=%s>\n\t\t<td align=center>%s</td></tr>\n", kHtmlHeadingColour,
                  EscapeHtml(heading).c_str());
    for (const std::string& line : lines) {
        out += Format("\n\t<tr>\n\t\t<td align=left>%s</td></tr>\n", EscapeHtml(line).c_str());
    }
    out += kHtmlTableEnd;
    AppendHtmlPageFoot(out, mode);
}

}  // namespace tally
