// The live game page: one self-refreshing web page that a second screen or a
// web site shows while the game is scored, rewritten after every action.
#pragma once

#include <string>

#include "core/engine/game_state.h"
#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally {

inline constexpr int kLivePageRefreshSeconds = 15;
inline constexpr std::size_t kLivePagePlays = 15;  // the last plays the page lists

// The score box, both teams' game summary figures, the scoring and drive
// summaries, the last plays and the field chart of the `state` quarter, all
// from the report windows' own texts. Appends to `out`.
void WriteLivePage(std::string& out, const Game& game, const GameState& state,
                   const LeagueOptions& options);

// The situation a saved game's page shows: the one after its last play, as
// resuming the game would take it up.
GameState LivePageStateOf(const Game& game, const LeagueOptions& options);

}  // namespace tally
