// Setting GameState and the two pending flags again from the stored plays
// after the play list was edited or deleted from; Insert Play starts its new
// play from StateBeforePlay. Plays themselves are never touched.
#pragma once

#include "core/engine/scorebook.h"
#include "core/engine/situation_from_plays.h"

namespace tally {

// After an edit or a delete: the situation after the game's last play, the
// quarter kept as it was. Nothing happens without plays.
void RederiveStateForEdit(Scorebook& book);

}  // namespace tally
