#include "core/reports/live_page.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "core/engine/situation_from_plays.h"
#include "core/engine/situation_line.h"
#include "core/model/format.h"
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

}  // namespace

void WriteLivePage(std::string& out, const Game& game, const GameState& state,
                   const LeagueOptions& options) {
    const GameHeader& h = game.header;
    const std::string title = PlayByPlayTitle(h);
    std::string page;
    page += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n";
    page += Format("<meta http-equiv=\"refresh\" content=\"%d\">\n", kLivePageRefreshSeconds);
    page += "<title>";
    page += EscapeHtml(title);
    page += "</title>\n</head>\n<body>\n";
    Cell(page, "h1", ScoreLine(LabelOf(game, options)));
    page += "\n";
    Cell(page, "p", SituationLine(game, state));
    page += "\n";
    ScoreBox(page, ScoreBoxFor(game, options));

    const TeamFigures home = ComputeTeamFigures(game, true, Period::WholeGame(), options);
    const TeamFigures visitor = ComputeTeamFigures(game, false, Period::WholeGame(), options);
    Figures(page, GameSummaryPanel(h.homeName.view(), home, h.visitorName.view(), visitor));

    Lines(page, "Scoring Summary", ScoringSummaryLines(game, options));
    Lines(page, "Drive Summary", DriveSummaryLines(game, options));

    const std::vector<std::string> plays = PlayByPlayLines(game, options);
    const std::size_t shown = std::min(plays.size(), kLivePagePlays);
    // Newest first: a fan looks at the top of the list for the play just run.
    const std::vector<std::string> latest(plays.rbegin(), plays.rbegin() + shown);
    Lines(page, "Last Plays", latest);

    Cell(page, "h2", "Field Chart, " + ChartTitle(state.quarter));
    page += "\n";
    page += WriteChartSvg(game, state, options);
    page += "\n</body>\n</html>\n";
    out += CleanHtml(page);
}

GameState LivePageStateOf(const Game& game, const LeagueOptions& options) {
    Game copy = game;
    Scorebook book(copy, options);
    StateBeforePlay(book, copy.plays.size());
    return book.state;
}

}  // namespace tally
