// The individual statistics export: the seven tables, each in its current row
// order, as comma-separated text or as one HTML table.
#pragma once

#include <string>

#include "core/reports/export_settings.h"
#include "core/stats/stat.h"

namespace tally {

void WriteIndividualStatistics(std::string& out, const ExportMode& mode, const Stat& stat);

}  // namespace tally
