#include "core/reports/live_page.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "core/engine/situation_from_plays.h"
#include "core/engine/situation_line.h"
#include "core/model/format.h"
#include "core/model/program_identity.h"
#include "core/model/vocabulary.h"
#include "core/reports/chart_svg.h"
#include "core/reports/figures_panel.h"
#include "core/reports/html_page.h"
#include "core/reports/play_by_play_writer.h"
#include "core/reports/summary_lines.h"
#include "core/stats/period.h"
#include "core/stats/team_figures.h"

namespace tally {

namespace {

void Cell(std::string& out, std::string_view tag, std::string_view text) {
    out += Format("<%.*s>", static_cast<int>(tag.size()), tag.data());
    out += EscapeHtml(text);
    out += Format("</%.*s>", static_cast<int>(tag.size()), tag.data());
}

void ScoreBox(std::string& out, const ScoreBoxText& box) {
    out += "<table class=\"score\">\n<tr>";
    for (const std::string_view heading : kScoreBoxHeadings) {
        Cell(out, "th", heading);
    }
    const auto row = [&out](const std::string& name, const auto& cells) {
        out += "</tr>\n<tr>";
        Cell(out, "th", name);
        for (const std::string& cell : cells) {
            Cell(out, "td", cell);
        }
    };
    row(box.homeName, box.cells.home);
    row(box.visitorName, box.cells.visitor);
    out += "</tr>\n</table>\n";
}

void Figures(std::string& out, const FiguresPanel& panel) {
    Cell(out, "h2", panel.caption);
    out += "\n<table class=\"figures\">\n<tr><th></th>";
    Cell(out, "th", panel.leftHeading);
    Cell(out, "th", panel.rightHeading);
    out += "</tr>\n";
    for (std::size_t i = 0; i < panel.labels.size(); ++i) {
        out += "<tr>";
        Cell(out, "th", panel.labels[i]);
        Cell(out, "td", i < panel.left.size() ? panel.left[i] : std::string());
        Cell(out, "td", i < panel.right.size() ? panel.right[i] : std::string());
        out += "</tr>\n";
    }
    out += "</table>\n";
}

void Lines(std::string& out, std::string_view heading, std::span<const std::string> lines) {
    Cell(out, "h2", heading);
    out += "\n<ul>\n";
    for (const std::string& line : lines) {
        out += "<li>";
        out += EscapeHtml(line);
        out += "</li>\n";
    }
    out += "</ul>\n";
}

// A narrow window (a phone) shows one column; a wide one puts the figures
// beside the plays, the chart under both. No '<' in the style or the script, so the
// page's tags stay plain to check.
constexpr std::string_view kStyle =
    "body{font-family:sans-serif;margin:0 auto;max-width:72em;padding:0 .6em}\n"
    "h1{font-size:1.4em;margin:.5em 0 .2em}\n"
    "h2{font-size:1.1em;margin:1em 0 .3em}\n"
    ".situation{font-size:1.1em;font-weight:bold;margin:.2em 0 .6em}\n"
    "table{border-collapse:collapse}\n"
    "th,td{padding:.15em .5em;border-bottom:1px solid #ddd}\n"
    "th{text-align:left}\n"
    "td{text-align:right;white-space:nowrap}\n"
    ".score td{text-align:center}\n"
    "tr:first-child th{background:#F9FAD6}\n"
    "ul{padding-left:1.2em}\n"
    "li{margin:.15em 0}\n"
    ".columns>div{min-width:0}\n"
    "@media (min-width:56em){.columns{display:flex;gap:2em}.columns>div{flex:1}}\n";

// Follows the pushes, the score in the window's title; a lost connection is
// tried again every two seconds, and the server sends the content at once on
// each (re)connection.
constexpr std::string_view kPushScript =
    "(function(){var live=document.getElementById('live');\n"
    "function follow(){var ws=new WebSocket((location.protocol==='https:'?'wss://':'ws://')+"
    "location.host+'%PATH%');\n"
    "ws.onmessage=function(e){live.innerHTML=e.data;\n"
    "var h=live.querySelector('h1');if(h){document.title=h.textContent;}};\n"
    "ws.onclose=function(){setTimeout(follow,2000);};}\n"
    "follow();})();\n";

std::string PageAround(std::string_view title, std::string_view content, LivePageFollow follow) {
    std::string page;
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    if (follow == LivePageFollow::kReload) {
        page += Format("<meta http-equiv=\"refresh\" content=\"%d\">\n", kLivePageRefreshSeconds);
    }
    page += "<title>";
    page += EscapeHtml(title);
    page += "</title>\n<style>\n";
    page += kStyle;
    page += "</style>\n</head>\n<body>\n<main id=\"live\">\n";
    page += content;
    page += "</main>\n";
    if (follow == LivePageFollow::kPush) {
        std::string script(kPushScript);
        const std::string_view marker = "%PATH%";
        script.replace(script.find(marker), marker.size(), kLivePushPath);
        page += "<script>\n" + script + "</script>\n";
    }
    page += "</body>\n</html>\n";
    return CleanHtml(page);
}

}  // namespace

std::string LivePageContent(const Game& game, const GameState& state,
                            const LeagueOptions& options) {
    return LivePageContent(game, state, options, WriteChartSvg(game, state, options));
}

std::string LivePageContent(const Game& game, const GameState& state, const LeagueOptions& options,
                            std::string_view chart) {
    const GameHeader& h = game.header;
    std::string page;
    Cell(page, "h1", ScoreLine(LabelOf(game, options)));
    page += "\n<p class=\"situation\">";
    page += EscapeHtml(SituationLine(game, state, options));
    page += "</p>\n";
    ScoreBox(page, ScoreBoxFor(game, options));

    page += "<div class=\"columns\">\n<div>\n";
    const std::vector<std::string> plays = PlayByPlayLines(game, options);
    const std::size_t shown = std::min(plays.size(), kLivePagePlays);
    // Newest first: a fan looks at the top of the list for the play just run.
    const std::vector<std::string> latest(plays.rbegin(), plays.rbegin() + shown);
    Lines(page, "Last Plays", latest);
    page += "</div>\n<div>\n";
    const TeamFigures home = ComputeTeamFigures(game, true, Period::WholeGame(), options);
    const TeamFigures visitor = ComputeTeamFigures(game, false, Period::WholeGame(), options);
    Figures(page, GameSummaryPanel(h.homeName.view(), home, h.visitorName.view(), visitor));
    page += "</div>\n</div>\n";
    // The whole width: the chart is read best as large as the window allows.
    Cell(page, "h2", "Field Chart, " + ChartTitle(state.quarter));
    page += "\n";
    page += chart;

    Lines(page, "Scoring Summary", ScoringSummaryLines(game, options));
    Lines(page, "Drive Summary", DriveSummaryLines(game, options));
    return CleanHtml(page);
}

void WriteLivePage(std::string& out, const Game& game, const GameState& state,
                   const LeagueOptions& options, LivePageFollow follow) {
    WriteLivePageAround(out, game.header, LivePageContent(game, state, options), follow);
}

void WriteLivePageAround(std::string& out, const GameHeader& header, std::string_view content,
                         LivePageFollow follow) {
    out += PageAround(PlayByPlayTitle(header), content, follow);
}

std::string IdleLivePageContent() {
    return "<h1>No game is being scored</h1>\n"
           "<p class=\"situation\">The game shows here when the scorer opens it.</p>\n";
}

std::string IdleLivePage() {
    return PageAround(kProgramName, IdleLivePageContent(), LivePageFollow::kPush);
}

GameState LivePageStateOf(const Game& game, const LeagueOptions& options) {
    Game copy = game;
    Scorebook book(copy, options);
    StateBeforePlay(book, copy.plays.size());
    return book.state;
}

}  // namespace tally
