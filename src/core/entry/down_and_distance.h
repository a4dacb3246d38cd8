// The new down and distance after a rush or pass that kept the ball: first
// down, the next down, or a turnover on downs after fourth down.
#pragma once

#include "core/engine/game_state.h"
#include "core/engine/prompter.h"
#include "core/model/league_options.h"
#include "core/model/play.h"

namespace tally {

inline constexpr const char* kDidPlayResultInFirstDown = "Did Play Result in First Down";
inline constexpr const char* kFirstDownTitle = "First Down?";

// From the play's NetGain and toGoBefore: more than the distance is a first down
// (first and 10, or first and goal inside the ten; firstDownType 1); exactly the
// distance asks the scorer, unless the play scored (then it is a first down);
// less, or a No, is the next down with the rest to go, or on fourth down a
// turnover on downs (turnoverType 3, down and distance left as they were)
// unless the play scored. A two-point try (playType 8 or 9) keeps its down and
// distance: no first down, no question, no turnover on downs. The play's
// playType and scoreType are read, so they are set first. Ends by copying the
// down and distance into the play's downAfter and toGoAfter.
void ApplyDownAndDistance(Play& play, GameState& state, const LeagueOptions& options,
                          Prompter& prompter);

}  // namespace tally
