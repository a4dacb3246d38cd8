// The generator's random numbers: splitmix64 with integer-only choices, so a
// seed gives the same season with every compiler and standard library.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace tally {

class Prng {
  public:
    explicit Prng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // 0 .. n-1 (0 when n is not positive), by multiply-and-shift of the top bits.
    int Below(int n) {
        if (n <= 0) {
            return 0;
        }
        const std::uint64_t top = Next() >> 32;
        return static_cast<int>((top * static_cast<std::uint64_t>(n)) >> 32);
    }
    // lo .. hi inclusive.
    int Between(int lo, int hi) { return hi <= lo ? lo : lo + Below(hi - lo + 1); }
    // True `percent` times in a hundred.
    bool Percent(int percent) { return Below(100) < percent; }
    // An index into `weights`, each chosen in proportion to its weight.
    int Weighted(std::initializer_list<int> weights) {
        int total = 0;
        for (int w : weights) {
            total += w;
        }
        int pick = Below(total);
        int index = 0;
        for (int w : weights) {
            if (pick < w) {
                return index;
            }
            pick -= w;
            ++index;
        }
        return index - 1;
    }
    // A seed for a separate stream, so one game's draws never shift another's.
    std::uint64_t Fork() { return Next() ^ 0xd1b54a32d192ed03ULL; }

  private:
    std::uint64_t state_;
};

}  // namespace tally
