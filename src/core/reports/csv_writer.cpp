#include "core/reports/csv_writer.h"

#include "core/model/utf8_text.h"

namespace tally {

namespace {

bool LooksLikeFormula(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

}  // namespace

void AppendCsvText(std::string& out, std::string_view text) {
    std::string field = ValidUtf8(text);
    if (LooksLikeFormula(field)) {
        field.insert(field.begin(), '\'');
    }
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

void AppendCsvValue(std::string& out, const ReportValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        AppendCsvText(out, *text);
    } else {
        out += ValueText(value);
    }
}

void AppendCsvRecord(std::string& out, std::span<const ReportValue> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendCsvValue(out, fields[i]);
    }
    out += "\r\n";
}

void AppendCsvHeader(std::string& out, std::span<const std::string> columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendCsvText(out, columns[i]);
    }
    out += "\r\n";
}

void WriteCsvTable(std::string& out, const ReportTable& table) {
    AppendCsvHeader(out, table.columns);
    for (const std::vector<ReportValue>& row : table.rows) {
        AppendCsvRecord(out, row);
    }
}

}  // namespace tally
