// One table of the individual statistics: player rows keyed by name, in the
// order the players first appeared, with the "TEAM TOTALS" row last once the
// table holds two players.
//
// A name finds its row through a hash index beside the rows. Any access that
// may move rows (a sort through playerRows) marks the index stale, and the
// next lookup rebuilds it, so the index never points at the wrong row.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/play_facts.h"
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
        indexed_ = false;
        return std::span<Row>(rows_).first(playerRowCount());
    }
    std::span<const Row> playerRows() const {
        return std::span<const Row>(rows_).first(playerRowCount());
    }

    // The row of the slot's player, appended with the slot's name and number
    // when the name is new; null for an empty slot. Players are keyed by name
    // alone (exact comparison), so two players of one name share a row.
    Row* Ensure(const SlotRef& slot) {
        if (slot.empty()) {
            return nullptr;
        }
        if (!indexed_) {
            Reindex();
        }
        const std::string_view name = slot.name();
        if (const auto found = index_.find(name); found != index_.end()) {
            return &rows_[found->second];
        }
        index_.emplace(std::string(name), rows_.size());
        Row row;
        row.name = name;
        row.number = slot.number;
        rows_.push_back(row);
        return &rows_.back();
    }

    Row& Append(const Row& row) {
        indexed_ = false;
        rows_.push_back(row);
        return rows_.back();
    }
    void Clear() {
        rows_.clear();
        index_.clear();
        indexed_ = true;
    }
    std::span<Row> allRows() {
        indexed_ = false;
        return rows_;
    }

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::size_t playerRowCount() const {
        return rows_.size() >= 2 ? rows_.size() - 1 : rows_.size();
    }

    // The first row of each name, as a search from the top would find it.
    void Reindex() {
        index_.clear();
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            index_.emplace(rows_[i].name.str(), i);
        }
        indexed_ = true;
    }

    std::vector<Row> rows_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
    bool indexed_ = true;
};

}  // namespace tally
