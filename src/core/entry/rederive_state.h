// Setting GameState again from a stored play after the play list was edited,
// deleted from or inserted into. Plays themselves are never touched.
#pragma once

#include "core/engine/scorebook.h"

namespace tally {

// After an edit or a delete: down, spot and to go from the game's last play,
// then PostPlayAdjust on it. The quarter and (but for what PostPlayAdjust
// sets) the side with the ball keep their values. Nothing happens without plays.
void RederiveStateForEdit(Scorebook& book);

// After an insert: PostPlayAdjust on the game's last play first, then down,
// to go, spot and quarter from it. Nothing happens without plays.
void RederiveStateForInsert(Scorebook& book);

// The situation stored after `play`: down, to go, spot and quarter from it,
// then PostPlayAdjust on it (what Insert Play starts a new play from).
void StateAfterPlay(Scorebook& book, const Play& play);

}  // namespace tally
