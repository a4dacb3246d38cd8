#include "core/reports/individual_stats_lines.h"

#include "core/reports/stat_category_layout.h"

namespace tally {

std::vector<std::string> IndividualStatsLines(const Stat& stat, std::int32_t category) {
    const StatCategoryLayout* layout = CategoryLayout(category);
    if (layout == nullptr) {
        return {};
    }
    const std::string underline(layout->underlineLength, '_');
    std::vector<std::string> lines(layout->banner.begin(), layout->banner.end());
    lines.emplace_back();
    lines.insert(lines.end(), layout->headingLines.begin(), layout->headingLines.end());
    lines.push_back(underline);
    lines.emplace_back();

    const std::vector<StatRowText> rows = CategoryRowTexts(stat, category);
    for (const StatRowText& row : rows) {
        if (row.totals) {
            lines.push_back(underline);
        }
        lines.push_back(row.line);
    }
    if (rows.size() == 1) {
        lines.push_back(underline);
    }
    return lines;
}

}  // namespace tally
