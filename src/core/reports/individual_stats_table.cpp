#include "core/reports/individual_stats_table.h"

#include <array>
#include <string_view>

#include "core/model/vocabulary.h"

namespace tally {

namespace {

using Cells = std::vector<ReportValue>;

// 00 is stored as -1; as a value it is the text the jersey shows.
ReportValue UniformNumber(std::int32_t number) {
    if (number == Player::kDoubleZero) {
        return std::string("00");
    }
    return Whole(number);
}

Cells Figures(const PasserRow& r) {
    return {Whole(r.attempts),
            Whole(r.completions),
            Places(r.completionPercentage, 0),
            Whole(r.interceptions),
            Whole(r.yards),
            Whole(r.longest),
            Whole(r.touchdowns),
            Places(r.yardsPerCompletion, 1)};
}

Cells Figures(const RusherRow& r) {
    return {Whole(r.attempts), Whole(r.yardsGained), Whole(r.yardsLost),  Whole(r.netYards),
            Whole(r.longest),  Whole(r.touchdowns),  Places(r.average, 1)};
}

Cells Figures(const ReceiverRow& r) {
    return {Whole(r.receptions), Whole(r.yards), Whole(r.longest), Whole(r.touchdowns),
            Places(r.average, 1)};
}

Cells Figures(const PunterRow& r) {
    return {Whole(r.punts),      Whole(r.yards),    Whole(r.longest), Places(r.average, 1),
            Whole(r.touchbacks), Whole(r.inside20), Whole(r.blocked)};
}

Cells Figures(const KickerRow& r) {
    return {Whole(r.fieldGoalAttempts),       Whole(r.fieldGoalsGood),
            Whole(r.longestFieldGoal),        Whole(r.fieldGoalsBlocked),
            Places(r.fieldGoalPercentage, 0), Whole(r.extraPointAttempts),
            Whole(r.extraPointsGood),         Whole(r.extraPointsBlocked),
            Places(r.extraPointPercentage, 0)};
}

Cells Figures(const ReturnerRow& r) {
    return {Whole(r.puntReturns),
            Whole(r.puntReturnYards),
            Whole(r.longestPuntReturn),
            Places(r.puntReturnAverage, 0),
            Whole(r.puntReturnTouchdowns),
            Whole(r.kickOffReturns),
            Whole(r.kickOffReturnYards),
            Whole(r.longestKickOffReturn),
            Places(r.kickOffReturnAverage, 0),
            Whole(r.kickOffReturnTouchdowns)};
}

Cells Figures(const DefenderRow& r) {
    return {Whole(r.tackles),
            Places(r.tacklesPerGame, 1),
            Whole(r.assists),
            Whole(r.sacks),
            Places(r.sacksPerGame, 1),
            Whole(r.interceptions),
            Whole(r.interceptionTouchdowns),
            Whole(r.fumbleRecoveries),
            Whole(r.blockedPunts),
            Whole(r.blockedFieldGoals)};
}

template <class Row>
Cells RowCells(const Row& row, bool totals) {
    Cells cells = {totals ? ReportValue{} : UniformNumber(row.number), row.name.str()};
    Cells figures = Figures(row);
    cells.insert(cells.end(), std::make_move_iterator(figures.begin()),
                 std::make_move_iterator(figures.end()));
    return cells;
}

template <class Row>
void AddRows(ReportTable& table, const StatTable<Row>& rows) {
    const std::span<const Row> all = rows.rows();
    for (std::size_t i = 0; i < all.size(); ++i) {
        table.rows.push_back(RowCells(all[i], all.size() >= 2 && i + 1 == all.size()));
    }
}

template <class Row>
std::vector<RankedRow> Ranked(const StatTable<Row>& rows, std::int32_t key) {
    std::vector<RankedRow> ranked;
    for (const Row& row : rows.playerRows()) {
        const std::optional<double> value = SortKeyValue(row, key);
        if (!value) {
            return {};
        }
        ranked.push_back({RowCells(row, false), *value});
    }
    return ranked;
}

// The Sort By entries in the order of the window's columns: the field goal
// window shows the longest kick before the blocked ones.
constexpr std::array<int, 9> kKickerColumnKeys = {1, 2, 4, 3, 5, 6, 7, 8, 9};

}  // namespace

std::vector<std::string> CategoryColumns(std::int32_t category) {
    const std::span<const std::string_view> keys = SortKeyNames(category);
    if (keys.empty()) {
        return {};
    }
    std::vector<std::string> columns = {std::string(keys[0]), "Name"};
    if (category == stat_category::kFieldGoal) {
        for (const int key : kKickerColumnKeys) {
            columns.emplace_back(keys[static_cast<std::size_t>(key)]);
        }
    } else {
        columns.insert(columns.end(), keys.begin() + 1, keys.end());
    }
    return columns;
}

ReportTable CategoryTable(const Stat& stat, std::int32_t category) {
    ReportTable table{std::string(StatCategoryName(category)), CategoryColumns(category), {}};
    VisitCategory(
        stat, category,
        [&](const auto& rows) {
            AddRows(table, rows);
            return true;
        },
        false);
    return table;
}

std::vector<ReportTable> IndividualStatisticsTables(const Stat& stat) {
    std::vector<ReportTable> tables;
    for (std::int32_t category = 0; category < stat_category::kCount; ++category) {
        tables.push_back(CategoryTable(stat, category));
    }
    return tables;
}

std::vector<RankedRow> RankedRows(const Stat& stat, std::int32_t category, std::int32_t key) {
    return VisitCategory(
        stat, category, [&](const auto& rows) { return Ranked(rows, key); },
        std::vector<RankedRow>());
}

}  // namespace tally
