// The texts the game state engine shows: refusals, the start-of-half
// questions, the conversion-mode captions and the quarter label.
#pragma once

namespace tally::engine_text {

inline constexpr const char* kKickOffIncomplete = "Kick Off Incomplete!";
inline constexpr const char* kMustKickOff = "Must Kick Off";
inline constexpr const char* kPointAfterIncomplete = "Point After Touchdown incomplete!";
inline constexpr const char* kCantKickOff = "Can't Kick Off";

inline constexpr const char* kWhoKicksOffFirstHalf = "Who Kicks Off in First Half?";
inline constexpr const char* kWhoKicksOffSecondHalf = "Who Kicks Off in Second Half?";
inline constexpr const char* kWhoKicksOffInOvertime = "Who Kicks Off in Overtime?";
inline constexpr const char* kWhoHasTheBallFirstInOvertime = "Who Has the Ball First in Overtime?";

inline constexpr const char* kFieldGoalCaption = "&Field Goal";
inline constexpr const char* kRushCaption = "&Rush";
inline constexpr const char* kPassCaption = "&Pass";
inline constexpr const char* kExtraPointCaption = "E&xtra Point";
inline constexpr const char* kTwoPointRushCaption = "2-Pt &Rush";
inline constexpr const char* kTwoPointPassCaption = "2-Pt &Pass";

inline constexpr const char* kQuarterLabel = "Quarter";
inline constexpr const char* kOvertimeLabel = "Overtime";

}  // namespace tally::engine_text
