// A report's data as a CSV file or a JSON document.
//
// CSV: a report of one table is its header record and rows; a report of
// several (the individual statistics, the leaders of every category) gives
// each table as a record with its name, its header and its rows, with an
// empty record between tables.
//
// JSON: one object: "report" (the title), what the report was asked for
// ("team", "period", "category", "sort": always, null where nothing narrowed
// it: the whole game, every category, the list's own order),
// "game" (date, site, home, visitor, homeScore, visitorScore) or "games",
// then "rows" (one object per row, keyed by the column names) or, for
// several tables, "tables" (an object of row arrays keyed by table name).
#pragma once

#include <string>

#include "core/reports/report_table.h"

namespace tally {

void WriteReportCsv(std::string& out, const ReportData& data);
void WriteReportJson(std::string& out, const ReportData& data);

}  // namespace tally
