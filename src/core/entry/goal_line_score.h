// The score a rush or pass makes by ending on a goal line: a touchdown on the
// opponents' line, a safety or a defensive score on the offense's own.
#pragma once

#include <cstdint>

#include "core/model/side.h"
#include "core/model/yard_line.h"

namespace tally {

// The scoreType for a rush or pass by `offense` ending at `end`: 0 away from the
// goal lines; on the opponents' goal line 1, or 6 during a conversion try; on
// the own goal line 8 (safety), or when the defense took the ball (its fumble
// recovery, an interception) 3, or 7 during a conversion try.
std::int32_t GoalLineScore(const YardLine& end, Side offense, bool conversionTry,
                           bool defenseHasBall);

}  // namespace tally
