// The scoring summary export: one row per score and per try, with the same
// play and yard counts as the window; the HTML page adds the score by quarter.
#pragma once

#include <span>
#include <string>

#include "core/reports/export_settings.h"
#include "core/reports/summary_lines.h"
#include "core/stats/scoring_summary.h"

namespace tally {

// "at 3:05 <play line>": the clock and the play of a score line.
std::string ScoringDescription(const ScoringLine& line);

void WriteScoringSummary(std::string& out, const ExportMode& mode,
                         std::span<const ScoringLine> lines,
                         const ScoreBoxText* scoreBox = nullptr);

}  // namespace tally
