// The running situation of the game being recorded: quarter, down,
// yards to go, ball spot and the side with the ball.
#pragma once

#include <cstdint>

#include "core/model/side.h"
#include "core/model/yard_line.h"

namespace tally {

struct GameState {
    std::int32_t quarter = 0;                // 0..3 regulation, 4 and above overtime periods
    std::int32_t down = 0;                   // 0 = first down .. 3 = fourth down
    std::int32_t toGo = 10;                  // yards to go for a first down
    YardLine spot{35, YardLine::kHomeHalf};  // the next line of scrimmage or kick
    bool homeHasBall = true;                 // which side has the ball, or is about to kick

    // The state at program start: quarter 0, first and 10 on the home 35, home ball.
    static GameState ProgramStart() { return GameState{}; }

    Side offense() const { return SideOf(homeHasBall); }

    friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace tally
