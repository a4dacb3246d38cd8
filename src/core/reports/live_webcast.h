// What the desktop program serves while a game is scored, composed once after
// each change and then handed unchanged to every request: the page, its pushed
// content, the game as JSON and the current quarter's chart.
#pragma once

#include <string>
#include <string_view>

#include "core/engine/game_state.h"
#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally {

// The routes besides the page ("/") and its push (kLivePushPath).
inline constexpr std::string_view kLiveJsonPath = "/game.json";
inline constexpr std::string_view kLiveChartPath = "/chart.svg";

struct LiveWebcast {
    std::string page;     // the served live page (HTML)
    std::string content;  // its live element's content, pushed after each change
    std::string json;     // the game
    std::string chart;    // the current quarter's field chart (SVG); empty: none
};

// The game being scored, in the situation `state`.
LiveWebcast ComposeLiveWebcast(const Game& game, const GameState& state,
                               const LeagueOptions& options);
// While no game is being scored: the page and the JSON say so; there is no chart.
LiveWebcast IdleLiveWebcast();

// The answer to one request, which the server writes back as it stands.
struct LiveReply {
    int status = 200;
    std::string_view contentType;
    std::string_view body;  // into the webcast it answers from, or a constant text
};

// "/" the page, kLiveJsonPath the JSON, kLiveChartPath the chart (404 while
// there is none); any other path 404, any method but GET 405. Only the path
// counts, not a query after it.
LiveReply AnswerLiveRequest(const LiveWebcast& cast, bool isGet, std::string_view path);

// The game as JSON: title, both teams' names and scores, the situation line,
// the quarter (1 up), the score by quarter, every play line oldest first and
// the team figures, each team's beside their labels. Appends to `out`.
void WriteLiveGameJson(std::string& out, const Game& game, const GameState& state,
                       const LeagueOptions& options);

}  // namespace tally
