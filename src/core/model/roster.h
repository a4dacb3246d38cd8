// An ordered list of players: the base of a team.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/model/player.h"

namespace tally {

class Roster {
  public:
    std::int32_t playerCount() const { return static_cast<std::int32_t>(players_.size()); }
    const std::vector<Player>& players() const { return players_; }
    std::vector<Player>& players() { return players_; }
    const Player& operator[](std::size_t i) const { return players_[i]; }
    Player& operator[](std::size_t i) { return players_[i]; }

    void Add(const Player& player) { players_.push_back(player); }
    // False when the index is not below the count.
    bool Remove(std::size_t index);
    // Makes this roster an entry-by-entry copy of the other.
    void Assign(const Roster& other);
    void AppendAllTo(Roster& other) const;
    // By number, in exactly the order a selection sort leaves (not stable:
    // its swaps reorder equal numbers), in O(n log n).
    void SortByNumber();
    // From the cursor on, the first entry with the wanted status, or that starts
    // both ways when a starter is wanted. False with the cursor at the count.
    bool FindNextStarter(std::int32_t status, std::size_t& cursor) const;

    friend bool operator==(const Roster&, const Roster&) = default;

  private:
    std::vector<Player> players_;
};

}  // namespace tally
