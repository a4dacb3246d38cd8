// One table of the individual statistics: player rows keyed by name, in the
// order the players first appeared, with the "TEAM TOTALS" row last once the
// table holds two players.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/model/player.h"
#include "core/stats/stat_rows.h"

namespace tally {

template <class Row>
class StatTable {
  public:
    std::int32_t count() const { return static_cast<std::int32_t>(rows_.size()); }
    std::span<const Row> rows() const { return rows_; }
    const Row& operator[](std::size_t i) const { return rows_[i]; }

    // The rows a sort may move: all but the totals row, which is last when the
    // table holds two rows or more.
    std::span<Row> playerRows() {
        const std::size_t n = rows_.size() >= 2 ? rows_.size() - 1 : rows_.size();
        return std::span<Row>(rows_).first(n);
    }
    std::span<const Row> playerRows() const {
        const std::size_t n = rows_.size() >= 2 ? rows_.size() - 1 : rows_.size();
        return std::span<const Row>(rows_).first(n);
    }

    // The row of the slot's player, appended with the slot's name and number
    // when the name is new; null for an empty slot. Players are keyed by name
    // alone (exact comparison), so two players of one name share a row.
    Row* Ensure(const Player& slot) {
        if (slot.name.empty()) {
            return nullptr;
        }
        auto found = std::find_if(rows_.begin(), rows_.end(),
                                  [&](const Row& r) { return r.name == slot.name; });
        if (found != rows_.end()) {
            return &*found;
        }
        Row row;
        row.name = slot.name;
        row.number = slot.number;
        rows_.push_back(row);
        return &rows_.back();
    }

    Row& Append(const Row& row) {
        rows_.push_back(row);
        return rows_.back();
    }
    void Clear() { rows_.clear(); }
    std::span<Row> allRows() { return rows_; }

  private:
    std::vector<Row> rows_;
};

}  // namespace tally
