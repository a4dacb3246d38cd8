// The four starters a team remembers by name: the quarterback the passing and
// rushing entries preselect, and the kicker, field goal kicker and punter of
// the kicking entries.
#pragma once

#include <array>

#include "core/model/fixed_text.h"
#include "core/model/team.h"

namespace tally {

enum class StarterRole { kQuarterback, kKicker, kFieldGoalKicker, kPunter };

// Every role, in the order the team file stores the starter names.
inline constexpr std::array kStarterRoles = {
    StarterRole::kQuarterback,
    StarterRole::kKicker,
    StarterRole::kFieldGoalKicker,
    StarterRole::kPunter,
};

NameText& StarterName(Team& team, StarterRole role);
const NameText& StarterName(const Team& team, StarterRole role);

}  // namespace tally
