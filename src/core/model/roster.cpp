#include "core/model/roster.h"

#include <limits>
#include <utility>
#include <vector>

#include "core/model/codes.h"

namespace tally {

namespace {
constexpr std::int32_t kStartsBoth = starter_status::kBoth;
}

bool Roster::Remove(std::size_t index) {
    if (index >= players_.size()) {
        return false;
    }
    players_.erase(players_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void Roster::Assign(const Roster& other) {
    if (this != &other) {
        players_ = other.players_;
    }
}

void Roster::AppendAllTo(Roster& other) const {
    const std::vector<Player> copy = players_;  // safe when other is this roster
    other.players_.insert(other.players_.end(), copy.begin(), copy.end());
}

// Team files have always been sorted by a selection sort, whose swaps move
// players with equal numbers about; the same steps are taken here, each
// finding the first smallest number left through a tree of minimums, so the
// order stays exactly what it was at O(n log n) instead of O(n^2).
void Roster::SortByNumber() {
    const std::size_t n = players_.size();
    std::size_t leaves = 1;
    while (leaves < n) {
        leaves *= 2;
    }
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    // Of two positions, left before right, the one with the smaller number; the left on a tie.
    const auto first = [this](std::size_t left, std::size_t right) {
        if (left == kNone || right == kNone) {
            return left == kNone ? right : left;
        }
        return players_[right].number < players_[left].number ? right : left;
    };
    std::vector<std::size_t> tree(2 * leaves, kNone);
    for (std::size_t p = 0; p < n; ++p) {
        tree[leaves + p] = p;
    }
    for (std::size_t node = leaves - 1; node > 0; --node) {
        tree[node] = first(tree[2 * node], tree[2 * node + 1]);
    }
    const auto refresh = [&](std::size_t position) {
        for (std::size_t node = (leaves + position) / 2; node > 0; node /= 2) {
            tree[node] = first(tree[2 * node], tree[2 * node + 1]);
        }
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t fromLeft = kNone;
        std::size_t fromRight = kNone;
        for (std::size_t l = leaves + i, r = leaves + n; l < r; l /= 2, r /= 2) {
            if (l % 2 == 1) {
                fromLeft = first(fromLeft, tree[l++]);
            }
            if (r % 2 == 1) {
                fromRight = first(tree[--r], fromRight);
            }
        }
        const std::size_t smallest = first(fromLeft, fromRight);
        if (smallest != i) {
            std::swap(players_[i], players_[smallest]);
            refresh(smallest);
        }
        tree[leaves + i] = kNone;  // sorted: never a candidate again
        refresh(i);
    }
}

bool Roster::FindNextStarter(std::int32_t status, std::size_t& cursor) const {
    for (; cursor < players_.size(); ++cursor) {
        const std::int32_t s = players_[cursor].starterStatus;
        if (s == status || (status != 0 && s == kStartsBoth)) {
            return true;
        }
    }
    cursor = players_.size();
    return false;
}

}  // namespace tally
