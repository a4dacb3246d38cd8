// The pieces every HTML export shares: page head and foot, table start and
// end, the heading colour, and the escaping of names put into a page.
#pragma once

#include <string>
#include <string_view>

#include "core/reports/export_settings.h"
#include "core/stats/game_label.h"

namespace tally {

inline constexpr std::string_view kHtmlTableStart =
    "\n<TABLE CELLPADDING=0 CELLSPACING=0 BORDER=1>\n";
inline constexpr std::string_view kHtmlTableEnd = "</TABLE>";
inline constexpr const char* kHtmlHeadingColour = "#F9FAD6";

// Team and player names, play lines and titles as page text: "&", "<", ">"
// and '"' become entities so that no name can break the page or add markup.
std::string EscapeHtml(std::string_view text);

// Every HTML page the program writes passes through here last: valid UTF-8
// (a byte that begins no well-formed sequence becomes U+FFFD) and no control
// character but tab, line feed and carriage return, so an ESC or a byte of
// another code page in a name never reaches a browser.
std::string CleanHtml(std::string_view page);

// "<visitor> 19 at <home> 18": the heading of a page that shows one game.
std::string ScoreLine(const GameLabel& game);

// Written only when the file is not being appended to; declares UTF-8.
void AppendHtmlPageHead(std::string& out, std::string_view title, const ExportMode& mode);
// A web page over several games lists them here, under its tables.
void AppendHtmlPageFoot(std::string& out, const ExportMode& mode);

// "\n\t<tr bgcolor=#F9FAD6>" with one centred cell per heading, then "</tr>\n".
void AppendHtmlHeadingRow(std::string& out, std::string_view headings, char separator);
// One centred cell; `text` is escaped.
void AppendHtmlCell(std::string& out, std::string_view text);

}  // namespace tally
