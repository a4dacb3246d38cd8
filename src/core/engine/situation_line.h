// The situation in a fan's words, "Otters ball, 2nd and 7 on the Ravens' 34,
// 3rd Q": one line that the live page, the game's JSON and the entry dialogs share.
#pragma once

#include <string>

#include "core/engine/game_state.h"
#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally {

// The team names are the game header's; midfield is "the 50", or "the 25" on
// the indoor field the options name. A try due reads "Ravens ball, try on the
// Otters' 3, 2nd Q", a kick off due "Ravens to kick off from the Ravens' 35,
// 1st Q", and a down whose line to gain is the goal line "1st and goal".
std::string SituationLine(const Game& game, const GameState& state, const LeagueOptions& options);

}  // namespace tally
