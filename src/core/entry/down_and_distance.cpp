#include "core/entry/down_and_distance.h"

#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"

namespace tally {
namespace {

constexpr std::int32_t kFourthDown = 3;

}  // namespace

void ApplyDownAndDistance(Play& play, GameState& state, const LeagueOptions& options,
                          Prompter& prompter) {
    // A try has no downs: nothing to gain, to ask or to turn over.
    if (play.playType == play_type::kTwoPointRush || play.playType == play_type::kTwoPointPass) {
        play.firstDownType = first_down_type::kNone;
        play.downAfter = state.down;
        play.toGoAfter = state.toGo;
        return;
    }
    const int gain = NetGain(play, options);
    bool firstDown = gain > play.toGoBefore;
    if (!firstDown && gain == play.toGoBefore) {
        // A touchdown that reaches the line to gain made it: nothing to ask.
        firstDown = play.scoreType != score_type::kNoScore ||
                    prompter.AskYesNo(kDidPlayResultInFirstDown, kFirstDownTitle);
    }
    if (firstDown) {
        StartFirstDown(state, options);
        play.firstDownType = first_down_type::kFirstDown;
    } else {
        if (state.down >= kFourthDown) {
            // A fourth-down score short of the distance (a safety, or a touchdown
            // not called a first down) does not also hand the ball over on downs.
            if (play.scoreType == score_type::kNoScore) {
                play.turnoverType = turnover_type::kOnDowns;
            }
        } else {
            ++state.down;
            state.toGo = play.toGoBefore - gain;
        }
        play.firstDownType = first_down_type::kNone;
    }
    play.downAfter = state.down;
    play.toGoAfter = state.toGo;
}

}  // namespace tally
