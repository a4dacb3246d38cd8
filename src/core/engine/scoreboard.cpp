// The scoreboard's values from the game and its GameState.
#include "core/engine/scoreboard.h"

namespace tally {

std::array<ScoreboardValue, 8> ScoreboardValues(const Scorebook& book) {
    const GameState& s = book.state;
    return {{
        {"score-home", book.game().homeScore},
        {"score-visitor", book.game().visitorScore},
        {"quarter", s.quarter + 1},
        {"down", s.down + 1},
        {"ball-on", s.spot.yard},
        {"to-go", s.toGo},
        {"time-outs-home", TimeOutsLeft(book, Side::kHome)},
        {"time-outs-visitor", TimeOutsLeft(book, Side::kVisitor)},
    }};
}

}  // namespace tally
