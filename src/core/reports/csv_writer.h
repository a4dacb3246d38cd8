// Comma-separated values as spreadsheets and analysis libraries read them
// (RFC 4180): one value per field, unpadded, CRLF after every record, a field
// quoted when it holds a comma, a quote or a line break, quotes doubled.
//
// A text that begins with "=", "+", "-", "@", a tab or a carriage return is
// written with a leading "'", so that a spreadsheet shows it instead of
// running it as a formula. Numbers are never changed: -3 stays a number.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/reports/report_table.h"

namespace tally {

// One text field, guarded and quoted as needed; UTF-8 kept, other bytes U+FFFD.
void AppendCsvText(std::string& out, std::string_view text);
// One field of any kind: whole numbers as they are, decimals with their
// places, nothing for an empty cell.
void AppendCsvValue(std::string& out, const ReportValue& value);
// The fields separated by commas, then CRLF.
void AppendCsvRecord(std::string& out, std::span<const ReportValue> fields);
void AppendCsvHeader(std::string& out, std::span<const std::string> columns);

// The header record, then one record per row.
void WriteCsvTable(std::string& out, const ReportTable& table);

}  // namespace tally
