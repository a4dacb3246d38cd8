#include "core/reports/html_page.h"

#include "core/model/format.h"
#include "core/model/utf8_text.h"

namespace tally {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// "2026-09-12, Brenmoor Field"; the date alone when no site is named.
std::string DateAndSite(const GameLabel& game) {
    return game.site.empty() ? IsoDate(game.date) : IsoDate(game.date) + ", " + game.site;
}

// A page for a web site: declared UTF-8, with the game it shows as its heading.
void AppendWebPageHead(std::string& out, std::string_view title, const ReportData& data) {
    out +=
        "<!DOCTYPE html>\n<HTML><HEAD><meta charset=\"utf-8\"><TITLE>Brenmoor Football Tallyfold ";
    out += EscapeHtml(title);
    out += "</TITLE></HEAD><BODY>\n";
    if (data.oneGame && data.games.size() == 1) {
        const GameLabel& game = data.games.front();
        out += "<h1>" + EscapeHtml(ScoreLine(game)) + "</h1>\n";
        out += "<p>" + EscapeHtml(ReportSubject(data)) + ", " + EscapeHtml(DateAndSite(game)) +
               "</p>\n";
        return;
    }
    out += "<h1>" + EscapeHtml(ReportSubject(data)) + "</h1>\n";
}

// The games a page over several games counts, listed under its tables so that
// a reader meets the standings or the leaders first.
void AppendWebPageGames(std::string& out, const ReportData& data) {
    if (data.oneGame && data.games.size() == 1) {
        return;
    }
    out += data.games.size() == 1 ? std::string("\n<p>1 game</p>\n<ul>\n")
                                  : Format("\n<p>%zu games</p>\n<ul>\n", data.games.size());
    for (const GameLabel& game : data.games) {
        out +=
            "<li>" + EscapeHtml(ScoreLine(game)) + ", " + EscapeHtml(DateAndSite(game)) + "</li>\n";
    }
    out += "</ul>";
}

}  // namespace

std::string ScoreLine(const GameLabel& game) {
    return Format("%s %d at %s %d", game.visitor.c_str(), game.visitorScore, game.home.c_str(),
                  game.homeScore);
}

std::string CleanHtml(std::string_view page) {
    const std::string valid = ValidUtf8(page);
    std::string clean;
    clean.reserve(valid.size());
    for (std::size_t at = 0; at < valid.size(); ++at) {
        const auto c = static_cast<unsigned char>(valid[at]);
        const bool c0 = (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
        // U+0080 .. U+009F, the C1 controls, are C2 80 .. C2 9F.
        const bool c1 =
            c == 0xC2 && at + 1 < valid.size() && static_cast<unsigned char>(valid[at + 1]) <= 0x9F;
        if (c1) {
            ++at;
        }
        if (c0 || c1) {
            clean += kReplacementCharacter;
        } else {
            clean += valid[at];
        }
    }
    return clean;
}

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

void AppendHtmlPageHead(std::string& out, std::string_view title, const ExportMode& mode) {
    if (mode.append || mode.section) {
        return;
    }
    if (mode.page != nullptr) {
        AppendWebPageHead(out, title, *mode.page);
        return;
    }
    out += Format(
        "<HTML><HEAD><meta charset=\"utf-8\"><TITLE>Brenmoor Football Tallyfold "
        "%s</TITLE></HEAD><BODY>",
        EscapeHtml(title).c_str());
}

void AppendHtmlPageFoot(std::string& out, const ExportMode& mode) {
    if (mode.section) {
        return;
    }
    if (mode.page != nullptr) {
        AppendWebPageGames(out, *mode.page);
    }
    // The address sits unquoted in the tag, so a blank in it would end the link.
    std::string address = EscapeHtml(mode.settings.publisherAddress);
    for (std::size_t at = address.find(' '); at != std::string::npos; at = address.find(' ', at)) {
        address.replace(at, 1, "%20");
    }
    out += "\n<p><font size=-1>This file was created with <a href=";
    out += address;
    out += "><em>Brenmoor Football Tallyfold\t</em></a></font>\n</BODY></HTML>";
}

void AppendHtmlHeadingRow(std::string& out, std::string_view headings, char separator) {
    out += Format("\n\t<tr bgcolor=%s>", kHtmlHeadingColour);
    while (true) {
        const std::size_t end = headings.find(separator);
        AppendHtmlCell(out, headings.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        headings.remove_prefix(end + 1);
    }
    out += "</tr>\n";
}

void AppendHtmlCell(std::string& out, std::string_view text) {
    out += "\n\t\t<td align=center>";
    out += EscapeHtml(text);
    out += "</td>";
}

}  // namespace tally
