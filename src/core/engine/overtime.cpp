// Placed-ball overtime.
#include "core/engine/overtime.h"

#include <algorithm>

#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"
#include "core/model/scoring_rule.h"

namespace tally {

void PlaceOvertimeBall(Scorebook& book, Side offense) {
    GameState& s = book.state;
    s.homeHasBall = IsHome(offense);
    s.spot = YardLine{book.options().overtimeFrom, static_cast<std::uint8_t>(Other(offense))};
    StartFirstDown(s, book.options());
    book.SetKickOffPending(false);
    book.SetConversionPending(false);
}

std::optional<Side> FirstOffenseOf(const Game& game, std::int32_t quarter) {
    const auto first = std::find_if(game.plays.begin(), game.plays.end(), [quarter](const Play& p) {
        return p.quarter == quarter && p.playType != play_type::kHomeTimeOut &&
               p.playType != play_type::kVisitorTimeOut;
    });
    if (first == game.plays.end()) {
        return std::nullopt;
    }
    return SideOf(first->HomeHasBall());
}

void PostPlayAdjustForOvertime(Scorebook& book, const Play& play) {
    if (play.quarter < kFirstOvertime ||
        book.options().overtimeStart != OvertimeStart::kPlacedBall || book.conversionPending()) {
        return;
    }
    if (book.kickOffPending()) {
        // The side due to kick scored (or made its try); the other side's series follows.
        PlaceOvertimeBall(book, Other(SideOf(book.state.homeHasBall)));
    } else if (book.state.homeHasBall != play.HomeHasBall()) {
        PlaceOvertimeBall(book, SideOf(book.state.homeHasBall));
    }
}

}  // namespace tally
