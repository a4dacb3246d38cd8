// How GoogleTest prints the engine's values in failure messages.
#pragma once

#include <ostream>

#include "core/engine/game_state.h"
#include "core/model/yard_line.h"

namespace tally {

inline void PrintTo(const YardLine& spot, std::ostream* os) {
    *os << (spot.side == YardLine::kHomeHalf ? "home " : "visitor ") << spot.yard;
}

inline void PrintTo(const GameState& s, std::ostream* os) {
    *os << "{quarter " << s.quarter << ", down " << s.down << ", to go " << s.toGo << ", spot ";
    PrintTo(s.spot, os);
    *os << ", " << (s.homeHasBall ? "home" : "visitor") << " ball}";
}

}  // namespace tally
