#include "core/entry/starter_pick.h"

#include "core/model/roster_rules.h"

namespace tally {

PickerForm PreselectStarter(const Team& team, StarterRole role) {
    PickerForm form;
    if (auto index = FindLastPlayerNamed(team, StarterName(team, role).view())) {
        ChoosePlayerItem(form, team, *index);
    }
    return form;
}

void WriteBackStarter(Team& team, StarterRole role, const Player& slot) {
    StarterName(team, role) = slot.name;
}

}  // namespace tally
