// The Scorebook and the rules that need no person: the play
// template, PostPlayAdjust, time-outs left and the quarter saved with a game.
#include "core/engine/scorebook.h"

#include "core/engine/overtime.h"

#include <algorithm>

#include "core/engine/engine_texts.h"
#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"

namespace tally {

namespace {

constexpr std::int32_t kFirstOvertime = 4;

std::uint8_t HalfOf(Side side) {
    return static_cast<std::uint8_t>(side);
}

bool IsConversionTry(std::int32_t playType) {
    return playType == play_type::kExtraPoint || playType == play_type::kTwoPointRush ||
           playType == play_type::kTwoPointPass;
}

}  // namespace

bool ScoredTouchdown(const Play& play) {
    return play.scoreType == score_type::kTouchdown ||
           play.scoreType == score_type::kTouchdownOnRunback ||
           play.scoreType == score_type::kDefensiveTouchdown;
}

bool LeadsToKickOff(const Play& play) {
    return (play.scoreType >= score_type::kFieldGoal &&
            play.scoreType <= score_type::kSafetyOnRunback) ||
           IsConversionTry(play.playType);
}

namespace {

// After a kick or a turnover the side now with the ball has a first down; a
// try for point that the play's touchdown set up keeps its own distance of 10.
void NewSetOfDowns(Scorebook& book, const Play& play) {
    GameState& s = book.state;
    if (ScoredTouchdown(play)) {
        s.down = 0;
        s.toGo = 10;
    } else {
        StartFirstDown(s, book.options());
    }
}

}  // namespace

void Scorebook::SetConversionPending(bool pending) {
    game_->conversionPending = pending ? 1 : 0;
    conversionCaptions_ = pending;
}

std::string_view Scorebook::fieldGoalCaption() const {
    return conversionCaptions_ ? engine_text::kExtraPointCaption : engine_text::kFieldGoalCaption;
}

std::string_view Scorebook::rushCaption() const {
    return conversionCaptions_ ? engine_text::kTwoPointRushCaption : engine_text::kRushCaption;
}

std::string_view Scorebook::passCaption() const {
    return conversionCaptions_ ? engine_text::kTwoPointPassCaption : engine_text::kPassCaption;
}

std::string_view Scorebook::quarterLabel() const {
    return overtimeLabel_ ? engine_text::kOvertimeLabel : engine_text::kQuarterLabel;
}

void NewPlayTemplate(Scorebook& book) {
    const GameState& s = book.state;
    Play play;  // every field at its default: codes 0, spareFlag 1, empty player slots
    play.homeHasBall = s.homeHasBall ? 1 : 0;
    play.quarter = s.quarter;
    play.downBefore = s.down;
    play.toGoBefore = s.toGo;
    play.spotBefore = s.spot;
    play.spotAfter = YardLine{0, YardLine::kHomeHalf};
    play.kickSpot = YardLine{0, YardLine::kHomeHalf};
    book.play = play;
}

void PostPlayAdjustForScore(Scorebook& book, const Play& play) {
    GameState& s = book.state;
    const LeagueOptions& options = book.options();
    const Side offense = SideOf(play.HomeHasBall());
    const Side defense = Other(offense);
    const std::int32_t score = play.scoreType;

    if (ScoredTouchdown(play)) {
        book.SetConversionPending(true);
        book.SetKickOffPending(false);
        s.toGo = options.tryFrom;
        s.spot.yard = options.tryFrom;
        const Side trying = score == score_type::kTouchdown ? offense : defense;
        s.homeHasBall = IsHome(trying);
        s.spot.side = HalfOf(Other(trying));  // the try is made toward the other side's goal
        return;
    }
    if (LeadsToKickOff(play)) {
        book.SetConversionPending(false);
        book.SetKickOffPending(true);
        s.toGo = 10;
        s.down = 0;
        const Side kicking = score == score_type::kSafetyOnRunback ? defense : offense;
        const bool safety = score == score_type::kSafety || score == score_type::kSafetyOnRunback;
        s.spot.yard = safety ? options.safetyKickFrom : options.kickOffFrom;
        s.homeHasBall = IsHome(kicking);
        s.spot.side = HalfOf(kicking);
    }
}

void PostPlayAdjustForPlayType(Scorebook& book, const Play& play) {
    GameState& s = book.state;
    const bool offenseHome = play.HomeHasBall();
    switch (play.playType) {
        case play_type::kPunt:
        case play_type::kKickOff: {
            const bool handedOver = play.turnoverType == turnover_type::kNone &&
                                    play.kickResult != kick_result::kOnsideSuccessful;
            s.homeHasBall = handedOver ? !offenseHome : offenseHome;
            NewSetOfDowns(book, play);
            break;
        }
        case play_type::kFieldGoal:
            s.homeHasBall = play.kickResult == kick_result::kGood ? offenseHome : !offenseHome;
            break;
        case play_type::kExtraPoint:
        case play_type::kTwoPointRush:
        case play_type::kTwoPointPass:
            s.homeHasBall = offenseHome;
            break;
        case play_type::kRush:
        case play_type::kPass:
            // A fumble the offense kept does not hand the ball over, but it
            // cannot undo a turnover on downs on the same play.
            if (play.turnoverType == turnover_type::kOnDowns ||
                (play.turnoverType != turnover_type::kNone &&
                 play.fumbleType != fumble_type::kRetained)) {
                s.homeHasBall = !offenseHome;
                NewSetOfDowns(book, play);
            } else {
                s.homeHasBall = offenseHome;
            }
            break;
        case play_type::kOnsideKick:
            // The receivers who recover an onside kick have the ball where they
            // recovered it, unless they lost it again on the return.
            if (play.kickResult == kick_result::kOnsideUnsuccessful &&
                play.turnoverType == turnover_type::kNone) {
                s.homeHasBall = !offenseHome;
                NewSetOfDowns(book, play);
            }
            break;
        default:  // time-outs, penalties, no play: no change
            break;
    }
}

void PostPlayAdjust(Scorebook& book, const Play& play) {
    const Play copy = play;  // safe even if `play` is the play being built
    PostPlayAdjustForScore(book, copy);
    PostPlayAdjustForPlayType(book, copy);
    PostPlayAdjustForOvertime(book, copy);
}

int TimeOutsLeft(const Scorebook& book, Side side) {
    const std::int32_t q = book.state.quarter;
    const auto inCurrentPeriod = [q](std::int32_t playQuarter) {
        if (q >= kFirstOvertime)
            return playQuarter == q;
        if (q >= 2)
            return playQuarter == 2 || playQuarter == 3;
        return playQuarter == 0 || playQuarter == 1;
    };
    const std::int32_t timeOutType =
        IsHome(side) ? play_type::kHomeTimeOut : play_type::kVisitorTimeOut;
    const auto used = std::count_if(
        book.game().plays.begin(), book.game().plays.end(),
        [&](const Play& p) { return p.playType == timeOutType && inCurrentPeriod(p.quarter); });
    return book.options().timeOutsPerHalf - static_cast<int>(used);
}

namespace {

// One pass over the plays: a long game's plays are more than the caches hold,
// so a second pass for the scores would read them all from memory again.
void PrepareSave(Scorebook& book, bool recountScores) {
    Game& game = book.game();
    if (recountScores) {
        game.homeScore = 0;
        game.visitorScore = 0;
    }
    std::int32_t quarter = book.state.quarter;
    for (const Play& p : game.plays) {
        quarter = std::max(quarter, p.quarter);
        if (recountScores)
            game.CountPoints(p, book.options());
    }
    game.quarter = quarter;
}

}  // namespace

void PrepareSave(Scorebook& book) {
    PrepareSave(book, false);
}

void FinishForSave(Scorebook& book, bool recountScores) {
    PrepareSave(book, recountScores);
    if (!book.game().plays.empty())
        PostPlayAdjust(book, book.game().plays.back());
}

}  // namespace tally
