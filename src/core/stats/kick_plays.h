// Which side a kind of play puts at risk of a fumble. On kicks the receiving
// side fumbles (the returner, or the defence on a blocked place kick) and the
// kicking side recovers; on every other play it is the side with the ball.
#pragma once

#include <cstdint>

#include "core/model/codes.h"

namespace tally {

inline bool ReceivingSideFumbles(std::int32_t playType) {
    switch (playType) {
        case play_type::kPunt:
        case play_type::kKickOff:
        case play_type::kOnsideKick:
        case play_type::kFieldGoal:
        case play_type::kExtraPoint:
            return true;
        default:
            return false;
    }
}

}  // namespace tally
