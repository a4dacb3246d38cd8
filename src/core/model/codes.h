// The stored codes that give plays and players their meaning. The values are
// part of the file formats and are never renumbered.
#pragma once

#include <cstdint>

namespace tally {

namespace play_type {
inline constexpr std::int32_t kNoPlay = 0;  // also the mark of a deleted play
inline constexpr std::int32_t kRush = 1;
inline constexpr std::int32_t kPass = 2;
inline constexpr std::int32_t kPunt = 3;
inline constexpr std::int32_t kKickOff = 4;
inline constexpr std::int32_t kOnsideKick = 5;
inline constexpr std::int32_t kFieldGoal = 6;
inline constexpr std::int32_t kExtraPoint = 7;
inline constexpr std::int32_t kTwoPointRush = 8;
inline constexpr std::int32_t kTwoPointPass = 9;
inline constexpr std::int32_t kHomeTimeOut = 10;
inline constexpr std::int32_t kVisitorTimeOut = 11;
inline constexpr std::int32_t kOffensivePenalty = 12;
inline constexpr std::int32_t kDefensivePenalty = 13;
}  // namespace play_type

namespace rush_type {
inline constexpr std::int32_t kNoRush = 0;
inline constexpr std::int32_t kRush = 1;
inline constexpr std::int32_t kRight = 2;
inline constexpr std::int32_t kLeft = 3;
inline constexpr std::int32_t kMiddle = 4;
inline constexpr std::int32_t kWideRight = 5;
inline constexpr std::int32_t kWideLeft = 6;
inline constexpr std::int32_t kSlant = 7;
inline constexpr std::int32_t kTrap = 8;
inline constexpr std::int32_t kDraw = 9;
inline constexpr std::int32_t kSweep = 10;
inline constexpr std::int32_t kEndAround = 11;
inline constexpr std::int32_t kSneak = 12;
inline constexpr std::int32_t kKneel = 13;
inline constexpr std::int32_t kReverse = 14;
}  // namespace rush_type

namespace pass_result {
inline constexpr std::int32_t kNoPass = 0;
inline constexpr std::int32_t kCompletion = 1;
inline constexpr std::int32_t kIncompletion = 2;
inline constexpr std::int32_t kSack = 3;
inline constexpr std::int32_t kInterception = 4;
}  // namespace pass_result

namespace score_type {
inline constexpr std::int32_t kNoScore = 0;
inline constexpr std::int32_t kTouchdown = 1;
inline constexpr std::int32_t kTouchdownOnRunback = 2;
inline constexpr std::int32_t kDefensiveTouchdown = 3;
inline constexpr std::int32_t kFieldGoal = 4;
inline constexpr std::int32_t kExtraPoint = 5;
inline constexpr std::int32_t kTwoPointConversion = 6;
inline constexpr std::int32_t kDefensiveTwoPointConversion = 7;
inline constexpr std::int32_t kSafety = 8;
inline constexpr std::int32_t kSafetyOnRunback = 9;
}  // namespace score_type

namespace first_down_type {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kFirstDown = 1;
inline constexpr std::int32_t kByPenalty = 2;
}  // namespace first_down_type

namespace turnover_type {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kFumble = 1;
inline constexpr std::int32_t kInterception = 2;
inline constexpr std::int32_t kOnDowns = 3;
}  // namespace turnover_type

namespace fumble_type {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kLost = 1;
inline constexpr std::int32_t kRetained = 2;
}  // namespace fumble_type

namespace kick_result {
inline constexpr std::int32_t kNoKick = 0;
inline constexpr std::int32_t kRunback = 1;
inline constexpr std::int32_t kTouchback = 2;
inline constexpr std::int32_t kFairCatch = 3;
inline constexpr std::int32_t kOutOfBounds = 4;
inline constexpr std::int32_t kBlockedPunt = 5;
inline constexpr std::int32_t kOnsideSuccessful = 6;
inline constexpr std::int32_t kOnsideUnsuccessful = 7;
inline constexpr std::int32_t kShort = 8;
inline constexpr std::int32_t kWideLeft = 9;
inline constexpr std::int32_t kWideRight = 10;
inline constexpr std::int32_t kGood = 11;
inline constexpr std::int32_t kBlockedFieldGoal = 12;
inline constexpr std::int32_t kDownedByKickingTeam = 13;
}  // namespace kick_result

namespace offensive_penalty {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kHolding = 4;
inline constexpr std::int32_t kKickOffOutOfBounds = 27;
inline constexpr std::int32_t kCount = 31;
}  // namespace offensive_penalty

namespace defensive_penalty {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kPassInterference = 4;
inline constexpr std::int32_t kHolding = 5;
inline constexpr std::int32_t kRoughingThePasser = 7;
inline constexpr std::int32_t kRoughingTheKicker = 8;
inline constexpr std::int32_t kPilingOn = 9;
inline constexpr std::int32_t kUnnecessaryRoughness = 10;
inline constexpr std::int32_t kFlagrantFaceMask = 12;
inline constexpr std::int32_t kUnsportsmanlikeConduct = 13;
inline constexpr std::int32_t kTripping = 18;
inline constexpr std::int32_t kCount = 22;
}  // namespace defensive_penalty

namespace starter_status {
inline constexpr std::int32_t kNotAStarter = 0;
inline constexpr std::int32_t kOffensive = 1;
inline constexpr std::int32_t kDefensive = 2;
inline constexpr std::int32_t kBoth = 3;
}  // namespace starter_status

namespace position {
inline constexpr std::int32_t kBench = 0;
inline constexpr std::int32_t kQuarterback = 1;
inline constexpr std::int32_t kKicker = 2;
inline constexpr std::int32_t kPlacekicker = 3;
inline constexpr std::int32_t kPunter = 4;
inline constexpr std::int32_t kCenter = 5;
inline constexpr std::int32_t kRunningBack = 6;
inline constexpr std::int32_t kFullback = 7;
inline constexpr std::int32_t kTailback = 8;
inline constexpr std::int32_t kCornerback = 9;
inline constexpr std::int32_t kSafety = 10;
inline constexpr std::int32_t kFreeSafety = 11;
inline constexpr std::int32_t kStrongSafety = 12;
inline constexpr std::int32_t kLinebacker = 13;
inline constexpr std::int32_t kOffensiveLine = 14;
inline constexpr std::int32_t kDefensiveLine = 15;
inline constexpr std::int32_t kGuard = 16;
inline constexpr std::int32_t kTackle = 17;
inline constexpr std::int32_t kOffensiveTackle = 18;
inline constexpr std::int32_t kDefensiveTackle = 19;
inline constexpr std::int32_t kWideReceiver = 20;
inline constexpr std::int32_t kTightEnd = 21;
inline constexpr std::int32_t kDefensiveEnd = 22;
inline constexpr std::int32_t kFlanker = 23;
inline constexpr std::int32_t kSplitEnd = 24;
inline constexpr std::int32_t kDefensiveBack = 25;
inline constexpr std::int32_t kCount = 26;
}  // namespace position

}  // namespace tally
