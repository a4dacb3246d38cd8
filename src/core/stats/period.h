// A stretch of a game as a pair of 0-based quarter indexes; overtime plays
// (quarter 4 and above) belong only to the whole game.
#pragma once

#include <cstdint>

namespace tally {

struct Period {
    std::int32_t first = 0;
    std::int32_t last = 99;

    bool Holds(std::int32_t quarter) const { return quarter >= first && quarter <= last; }

    static constexpr Period WholeGame() { return {0, 99}; }
    static constexpr Period FirstHalf() { return {0, 1}; }
    static constexpr Period SecondHalf() { return {2, 3}; }
    static constexpr Period Quarter(std::int32_t q) { return {q, q}; }

    friend bool operator==(const Period&, const Period&) = default;
};

}  // namespace tally
