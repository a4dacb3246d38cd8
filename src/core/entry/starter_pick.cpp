#include "core/entry/starter_pick.h"

#include "core/model/roster_rules.h"

namespace tally {
namespace {

// One lookup for the const and the mutable team.
template <typename T>
auto& StarterField(T& team, StarterRole role) {
    switch (role) {
        case StarterRole::kQuarterback:
            return team.starterQuarterback;
        case StarterRole::kKicker:
            return team.starterKicker;
        case StarterRole::kFieldGoalKicker:
            return team.starterFieldGoalKicker;
        case StarterRole::kPunter:
            return team.starterPunter;
    }
    return team.starterQuarterback;
}

}  // namespace

NameText& StarterName(Team& team, StarterRole role) {
    return StarterField(team, role);
}

const NameText& StarterName(const Team& team, StarterRole role) {
    return StarterField(team, role);
}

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
