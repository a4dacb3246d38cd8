#include "core/reports/individual_stats_writer.h"

#include "core/reports/html_page.h"
#include "core/reports/stat_category_layout.h"

namespace tally {

namespace {

void WriteText(std::string& out, const Stat& stat) {
    for (std::int32_t category = 0; category < stat_category::kCount; ++category) {
        // Every table but the first starts two lines down; every row starts a
        // line of its own, so the file ends without a line break.
        if (category > 0) {
            out += "\n\n";
        }
        out += CategoryLayout(category)->exportHeading;
        for (const StatRowText& row : CategoryRowTexts(stat, category)) {
            out += '\n';
            for (std::size_t i = 0; i < row.cells.size(); ++i) {
                if (i > 0) {
                    out += ',';
                }
                out += row.cells[i];
            }
        }
    }
}

void WriteHtml(std::string& out, const ExportMode& mode, const Stat& stat) {
    AppendHtmlPageHead(out, "Individual Statistics", mode);
    out += kHtmlTableStart;
    for (std::int32_t category = 0; category < stat_category::kCount; ++category) {
        AppendHtmlHeadingRow(out, CategoryLayout(category)->exportHeading, ',');
        for (const StatRowText& row : CategoryRowTexts(stat, category)) {
            out += "\n\t<tr>";
            for (const std::string& cell : row.cells) {
                AppendHtmlCell(out, cell);
            }
            // The defender rows have always ended at their last cell.
            if (category != stat_category::kDefender) {
                out += "\n\t\t</tr>\n";
            }
        }
    }
    out += "\n";
    out += kHtmlTableEnd;
    AppendHtmlPageFoot(out, mode);
}

}  // namespace

void WriteIndividualStatistics(std::string& out, const ExportMode& mode, const Stat& stat) {
    if (mode.html) {
        WriteHtml(out, mode, stat);
    } else {
        WriteText(out, stat);
    }
}

}  // namespace tally
