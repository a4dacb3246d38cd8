#include "core/reports/live_webcast.h"

#include <span>
#include <vector>

#include "core/engine/situation_line.h"
#include "core/reports/chart_svg.h"
#include "core/reports/figures_panel.h"
#include "core/reports/json_writer.h"
#include "core/reports/live_page.h"
#include "core/reports/play_by_play_writer.h"
#include "core/reports/summary_lines.h"
#include "core/stats/period.h"
#include "core/stats/team_figures.h"

namespace tally {

namespace {

// The figure texts keep their report columns' padding; JSON readers want none.
std::string_view Trimmed(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

template <typename Texts>
void StringArray(JsonWriter& json, std::string_view key, const Texts& texts) {
    json.Key(key);
    json.BeginArray();
    for (const auto& text : texts) {
        json.String(Trimmed(text));
    }
    json.EndArray();
}

void TeamObject(JsonWriter& json, std::string_view key, std::string_view name, int score) {
    json.Key(key);
    json.BeginObject();
    json.Key("name");
    json.String(name);
    json.Key("score");
    json.Number(std::int64_t{score});
    json.EndObject();
}

}  // namespace

void WriteLiveGameJson(std::string& out, const Game& game, const GameState& state,
                       const LeagueOptions& options) {
    const GameHeader& h = game.header;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("inProgress");
    json.Bool(true);
    json.Key("title");
    json.String(PlayByPlayTitle(h));
    TeamObject(json, "home", h.homeName.view(), game.homeScore);
    TeamObject(json, "visitor", h.visitorName.view(), game.visitorScore);
    json.Key("situation");
    json.String(SituationLine(game, state, options));
    json.Key("quarter");
    json.Number(state.quarter + 1);

    const ScoreBoxText box = ScoreBoxFor(game, options);
    json.Key("scoreByQuarter");
    json.BeginObject();
    StringArray(json, "periods", std::span(kScoreBoxHeadings).subspan(1));
    StringArray(json, "home", box.cells.home);
    StringArray(json, "visitor", box.cells.visitor);
    json.EndObject();

    StringArray(json, "plays", PlayByPlayLines(game, options));

    const FiguresPanel figures = GameSummaryPanel(
        h.homeName.view(), ComputeTeamFigures(game, true, Period::WholeGame(), options),
        h.visitorName.view(), ComputeTeamFigures(game, false, Period::WholeGame(), options));
    json.Key("teamFigures");
    json.BeginObject();
    StringArray(json, "labels", figures.labels);
    StringArray(json, "home", figures.left);
    StringArray(json, "visitor", figures.right);
    json.EndObject();
    json.EndObject();
    out += '\n';
}

LiveWebcast ComposeLiveWebcast(const Game& game, const GameState& state,
                               const LeagueOptions& options) {
    LiveWebcast cast;
    // The chart is inside the content, and the content inside the page: each is composed once.
    cast.chart = WriteChartSvg(game, state, options);
    cast.content = LivePageContent(game, state, options, cast.chart);
    WriteLivePageAround(cast.page, game.header, cast.content, LivePageFollow::kPush);
    WriteLiveGameJson(cast.json, game, state, options);
    return cast;
}

LiveReply AnswerLiveRequest(const LiveWebcast& cast, bool isGet, std::string_view path) {
    constexpr std::string_view kText = "text/plain; charset=utf-8";
    if (!isGet) {
        return {405, kText, "Only GET is answered here.\n"};
    }
    if (path == "/") {
        return {200, "text/html; charset=utf-8", cast.page};
    }
    if (path == kLiveJsonPath) {
        return {200, "application/json", cast.json};
    }
    if (path == kLiveChartPath && !cast.chart.empty()) {
        return {200, "image/svg+xml", cast.chart};
    }
    return {404, kText, "Not found.\n"};
}

LiveWebcast IdleLiveWebcast() {
    LiveWebcast cast;
    cast.page = IdleLivePage();
    cast.content = IdleLivePageContent();
    JsonWriter json(cast.json);
    json.BeginObject();
    json.Key("inProgress");
    json.Bool(false);
    json.EndObject();
    cast.json += '\n';
    return cast;
}

}  // namespace tally
