// Where a rush or pass ended: the "Final Spot" group, or when its yard line is
// empty the "Yards Made" moved from the current spot.
#pragma once

#include <string_view>

#include "core/engine/game_state.h"
#include "core/entry/yard_line_text.h"
#include "core/model/league_options.h"

namespace tally {

// Sets GameState's spot: the side from the radio buttons, the yard from the
// yard line text. With that text empty, a non-empty `yardsMade` moves the spot
// (the current yard on the side just taken) by that many yards in the offense's
// direction; with both empty the yard stays.
void MoveToFinalSpot(GameState& state, const SpotForm& finalSpot, std::string_view yardsMade,
                     const LeagueOptions& options);

}  // namespace tally
