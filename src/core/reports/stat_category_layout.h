// How each individual statistics category is laid out: the window's banner,
// headings and underline, the export heading, and every row as export cells
// and as a window line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/stats/stat.h"

namespace tally {

struct StatCategoryLayout {
    std::array<std::string_view, 3> banner;
    // The group lines, where the category has them, then the column headings.
    std::span<const std::string_view> headingLines;
    std::size_t underlineLength = 0;
    // The comma-separated heading of the export, without its leading line breaks.
    std::string_view exportHeading;
};

// Null for a code outside 0 .. 6.
const StatCategoryLayout* CategoryLayout(std::int32_t category);

struct StatRowText {
    bool totals = false;  // the "TEAM TOTALS" row, shown without a number
    // Number, name and values, each with its format of the export row.
    std::vector<std::string> cells;
    // The same fields as the window and the printout line them up.
    std::string line;
};

// Every row of the category's table in its current order; empty for an
// unknown category.
std::vector<StatRowText> CategoryRowTexts(const Stat& stat, std::int32_t category);

}  // namespace tally
