// The situation before any play of a recorded game, worked out from the
// stored plays: for the play list's corrections and for a game resumed from
// its file.
//
// Design note: a play's stored end (downAfter, toGoAfter, spotAfter) and its
// side with the ball, adjusted by PostPlayAdjust, give the next play's start;
// a time-out or a "No Play" changes nothing, so the situation after one is the
// situation before it. Which of a kick off or a try is due cannot be read from
// one play (a penalty or a time-out leaves it as it was), so it is looked up
// from the last play that decided it.
#pragma once

#include <cstddef>

#include "core/engine/scorebook.h"

namespace tally {

// The situation the play at `index` starts from, set into GameState and the
// pending flags: the one after the play before it, or, before the first play,
// the opening kick off by the side that kicked it. `index` may be the number
// of plays: the situation after the last one. The quarter is that of the play
// before `index`. Nothing happens without plays.
void StateBeforePlay(Scorebook& book, std::size_t index);

// Only the side with the ball, the spot and the down and distance of
// StateBeforePlay; the adjustment of the play they come from may set a pending
// flag (a score), the quarter is left alone.
void BallBeforePlay(Scorebook& book, std::size_t index);

// Which of a kick off or a try is due before the play at `index`.
struct PendingKicks {
    bool kickOff = false;
    bool conversion = false;
    friend bool operator==(const PendingKicks&, const PendingKicks&) = default;
};
PendingKicks PendingBeforePlay(const Game& game, std::size_t index);

}  // namespace tally
