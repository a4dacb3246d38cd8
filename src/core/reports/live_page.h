// The live game page: one web page that a second screen, a phone or a web site
// shows while the game is scored. A written file reloads itself; the page the
// program serves is pushed its changing part over a WebSocket after every play.
#pragma once

#include <string>
#include <string_view>

#include "core/engine/game_state.h"
#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally {

inline constexpr int kLivePageRefreshSeconds = 15;
inline constexpr std::size_t kLivePagePlays = 15;  // the last plays the page lists
// The WebSocket path the served page follows; its messages are LivePageContent.
inline constexpr std::string_view kLivePushPath = "/push";

// How the page keeps up with the game.
enum class LivePageFollow {
    kReload,  // a file with no server behind it: the browser reloads it
    kPush,    // served: a script replaces the content with each pushed message
};

// The score, the situation, the score by quarter, the last plays newest first
// with both teams' figures side by side, the field chart of the `state`
// quarter and the scoring and drive summaries, all from the report windows' own texts.
// Appends to `out`.
void WriteLivePage(std::string& out, const Game& game, const GameState& state,
                   const LeagueOptions& options, LivePageFollow follow = LivePageFollow::kReload);

// The part of the page that changes with each play, as it stands inside the
// page's live element: what the served page is pushed.
std::string LivePageContent(const Game& game, const GameState& state, const LeagueOptions& options);
// The same, around `chart`, the field chart WriteChartSvg made of this game and situation.
std::string LivePageContent(const Game& game, const GameState& state, const LeagueOptions& options,
                            std::string_view chart);
// The whole page of the game `header` heads around `content`, as LivePageContent
// made it: WriteLivePage with the content composed once for more than one page.
void WriteLivePageAround(std::string& out, const GameHeader& header, std::string_view content,
                         LivePageFollow follow);

// The served page while no game is being scored; it follows the pushes too,
// so it shows the game once one is opened.
std::string IdleLivePage();
std::string IdleLivePageContent();

// The situation a saved game's page shows: the one after its last play, as
// resuming the game would take it up.
GameState LivePageStateOf(const Game& game, const LeagueOptions& options);

}  // namespace tally
