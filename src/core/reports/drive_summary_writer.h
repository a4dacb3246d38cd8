// The drive summary export: one row per drive line (team, plays, yards,
// duration, short result), without the score box.
#pragma once

#include <span>
#include <string>

#include "core/reports/export_settings.h"
#include "core/stats/drive_summary.h"

namespace tally {

void WriteDriveSummary(std::string& out, const ExportMode& mode, std::span<const DriveLine> lines);

}  // namespace tally
