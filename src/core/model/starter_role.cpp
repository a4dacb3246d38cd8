#include "core/model/starter_role.h"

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

}  // namespace tally
