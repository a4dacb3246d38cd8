// How `tallyfold-cli report` lays the report windows' texts out as lines: the
// figure panels side by side and the score box as a small table.
#pragma once

#include <string>
#include <vector>

#include "core/reports/figures_panel.h"
#include "core/reports/summary_lines.h"

namespace tally::cli {

// Headings, then one line per row: the label right-aligned, each figure
// centred under its heading.
std::vector<std::string> PanelLines(const FiguresPanel& panel);
// The headings, then the home and the visitor row.
std::vector<std::string> ScoreBoxLines(const ScoreBoxText& box);

}  // namespace tally::cli
