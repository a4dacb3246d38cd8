#include "core/entry/goal_line_score.h"

#include "core/model/codes.h"

namespace tally {

std::int32_t GoalLineScore(const YardLine& end, Side offense, bool conversionTry,
                           bool defenseHasBall) {
    if (end.yard != 0) {
        return score_type::kNoScore;
    }
    const bool ownGoalLine = end.side == static_cast<std::uint8_t>(offense);
    if (!ownGoalLine) {
        return conversionTry ? score_type::kTwoPointConversion : score_type::kTouchdown;
    }
    if (!defenseHasBall) {
        return score_type::kSafety;
    }
    return conversionTry ? score_type::kDefensiveTwoPointConversion
                         : score_type::kDefensiveTouchdown;
}

}  // namespace tally
