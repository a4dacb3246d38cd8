// Overtime with the ball placed (the college and high-school rule sets): each
// team in turn has a series from the league's overtime yard line, with no kick
// off. Where such a period puts the ball at its start and when a series ends.
#pragma once

#include <optional>

#include "core/engine/scorebook.h"
#include "core/model/side.h"

namespace tally {

// First and 10 (or goal) for `offense` at the overtime yard line in the other
// side's half; no kick off or try is due.
void PlaceOvertimeBall(Scorebook& book, Side offense);

// The side that had the ball first in overtime period `quarter`, from its first
// play other than a time-out; nothing for a period without such a play.
std::optional<Side> FirstOffenseOf(const Game& game, std::int32_t quarter);

// After the shared rules, in a placed-ball overtime period: a score (once its
// try is made) or a change of possession ends the series, and the other team
// gets the ball placed instead of a kick off or the spot where it changed hands.
void PostPlayAdjustForOvertime(Scorebook& book, const Play& play);

}  // namespace tally
