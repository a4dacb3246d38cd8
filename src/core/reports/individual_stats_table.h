// The individual statistics as typed tables: one per category, the columns
// those of the window in its order, each named by its entry in the
// category's "Sort By" list, so that a column and its sort key read alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/reports/report_table.h"
#include "core/stats/stat.h"

namespace tally {

// "Uniform Number", "Name", then the figures; empty for an unknown category.
std::vector<std::string> CategoryColumns(std::int32_t category);

// The category's rows in their current order, "TEAM TOTALS" (without a
// number) included; named by the category's name.
ReportTable CategoryTable(const Stat& stat, std::int32_t category);
// The seven categories in code order.
std::vector<ReportTable> IndividualStatisticsTables(const Stat& stat);

// A player row (never the totals) and the figure a sort key orders it by.
struct RankedRow {
    std::vector<ReportValue> cells;
    double sortValue = 0;  // larger first
};
// The player rows of the category, in their current order; empty for an
// unknown category or key.
std::vector<RankedRow> RankedRows(const Stat& stat, std::int32_t category, std::int32_t key);

}  // namespace tally
