// The starters a team remembers by name in the entry dialogs: preselecting one
// in a picker and writing the chosen player back.
#pragma once

#include "core/entry/player_picker.h"
#include "core/model/starter_role.h"
#include "core/model/team.h"

namespace tally {

// The picker as opened with the team's starter chosen: the last roster player
// whose name equals the starter name, with the number edit filled from it as if
// the scorer had picked him. An empty picker when no player has that name.
PickerForm PreselectStarter(const Team& team, StarterRole role);

// After the picker is resolved: the starter becomes the slot's name (an empty
// slot empties it).
void WriteBackStarter(Team& team, StarterRole role, const Player& slot);

}  // namespace tally
