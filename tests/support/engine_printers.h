// How GoogleTest prints the engine's values in failure messages.
#pragma once

#include <ostream>

#include "core/engine/game_state.h"
#include "core/model/play.h"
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

// A play by its codes and situation; the players are left out.
inline void PrintTo(const Play& p, std::ostream* os) {
    *os << "{type " << p.playType << ", " << (p.homeHasBall ? "home" : "visitor")
        << " ball, quarter " << p.quarter << ", down " << p.downBefore << "->" << p.downAfter
        << ", to go " << p.toGoBefore << "->" << p.toGoAfter << ", spot ";
    PrintTo(p.spotBefore, os);
    *os << "->";
    PrintTo(p.spotAfter, os);
    *os << ", score " << p.scoreType << ", turnover " << p.turnoverType << ", first down "
        << p.firstDownType << "}";
}

}  // namespace tally
