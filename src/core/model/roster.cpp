#include "core/model/roster.h"

#include <utility>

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

void Roster::SortByNumber() {
    for (std::size_t i = 0; i < players_.size(); ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < players_.size(); ++j) {
            if (players_[j].number < players_[smallest].number) {
                smallest = j;
            }
        }
        if (smallest != i) {
            std::swap(players_[i], players_[smallest]);
        }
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
