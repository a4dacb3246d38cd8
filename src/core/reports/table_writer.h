// The text file and the HTML page of a report that exists only as data
// tables (the standings, the league leaders), written in the manner of the
// other reports: aligned text lines, or the program's page and table look.
#pragma once

#include <string>

#include "core/reports/export_settings.h"
#include "core/reports/report_table.h"

namespace tally {

// Text: the title, then each table (its name first when there are several)
// as aligned lines, a blank line between. HTML: one table a report table,
// its name in the caption when there are several.
void WriteDataTables(std::string& out, const ExportMode& mode, const ReportData& data);

}  // namespace tally
