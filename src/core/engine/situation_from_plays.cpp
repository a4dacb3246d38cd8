// The situation before a play, worked out from the stored plays.
#include "core/engine/situation_from_plays.h"

#include <algorithm>

#include "core/model/codes.h"
#include "core/model/scoring_rule.h"

namespace tally {

namespace {

constexpr std::int32_t kThirdQuarter = 2;

// Time-outs and "No Play"s leave the ball where it was.
bool ChangesNothing(const Play& play) {
    return play.playType == play_type::kNoPlay || play.playType == play_type::kHomeTimeOut ||
           play.playType == play_type::kVisitorTimeOut;
}

// A rush, pass or kick that did not score: whatever was due before it was done.
bool EndsWhatWasDue(const Play& play) {
    return play.playType >= play_type::kRush && play.playType <= play_type::kFieldGoal;
}

// The play at `index` is the first of the game or of the second half, where
// the start-of-half question made a kick off due.
bool HalfStartsAt(const Game& game, std::size_t index) {
    return index == 0 || (game.plays[index].quarter >= kThirdQuarter &&
                          game.plays[index - 1].quarter < kThirdQuarter);
}

// First and 10 on the kick-off yard line for the side that had the ball at `first`.
void KickOffBy(GameState& s, const Play& first, const LeagueOptions& options) {
    s.down = 0;
    s.toGo = 10;
    s.homeHasBall = first.HomeHasBall();
    s.spot = YardLine{options.kickOffFrom, first.homeHasBall};
}

}  // namespace

PendingKicks PendingBeforePlay(const Game& game, std::size_t index) {
    index = std::min(index, game.plays.size());
    for (std::size_t j = index; j-- > 0;) {
        const Play& play = game.plays[j];
        if (ScoredTouchdown(play))
            return {false, true};
        if (LeadsToKickOff(play))
            return {true, false};
        if (EndsWhatWasDue(play))
            return {};
        if (HalfStartsAt(game, j))
            return {true, false};
    }
    return {true, false};
}

void BallBeforePlay(Scorebook& book, std::size_t index) {
    const Game& game = book.game();
    if (game.plays.empty())
        return;
    index = std::min(index, game.plays.size());
    GameState& s = book.state;
    if (index == 0)
        KickOffBy(s, game.plays.front(), book.options());
    for (std::size_t j = index; j-- > 0;) {
        const Play play = game.plays[j];  // a copy: PostPlayAdjust reads it only
        if (!ChangesNothing(play)) {
            s.down = play.downAfter;
            s.toGo = play.toGoAfter;
            s.spot = play.spotAfter;
            s.homeHasBall = play.HomeHasBall();
            PostPlayAdjust(book, play);
            return;
        }
        if (HalfStartsAt(game, j)) {
            KickOffBy(s, play, book.options());
            return;
        }
    }
}

void StateBeforePlay(Scorebook& book, std::size_t index) {
    const Game& game = book.game();
    if (game.plays.empty())
        return;
    index = std::min(index, game.plays.size());
    PendingKicks pending = PendingBeforePlay(game, index);
    BallBeforePlay(book, index);
    book.state.quarter = index > 0 ? game.plays[index - 1].quarter : 0;
    // A placed-ball overtime period has no kick off: a score there placed the
    // ball for the other side (BallBeforePlay's PostPlayAdjust).
    if (book.state.quarter >= kFirstOvertime &&
        book.options().overtimeStart == OvertimeStart::kPlacedBall) {
        pending.kickOff = false;
    }
    book.SetKickOffPending(pending.kickOff);
    book.SetConversionPending(pending.conversion);
}

}  // namespace tally
