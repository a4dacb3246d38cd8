#include "core/reports/table_writer.h"

#include "core/model/format.h"
#include "core/reports/html_page.h"

namespace tally {

namespace {

void WriteText(std::string& out, const ReportData& data) {
    out += ReportSubject(data) + '\n';
    for (const ReportTable& table : data.tables) {
        out += '\n';
        if (data.tables.size() > 1) {
            out += table.name + '\n';
        }
        for (const std::string& line : TableLines(table)) {
            out += line + '\n';
        }
    }
}

void WriteHtml(std::string& out, const ExportMode& mode, const ReportData& data) {
    AppendHtmlPageHead(out, data.title, mode);
    for (const ReportTable& table : data.tables) {
        out += kHtmlTableStart;
        // As in the text: with several tables, each is named ("Unfinished Games").
        if (data.tables.size() > 1) {
            out += "<CAPTION>" + EscapeHtml(table.name) + "</CAPTION>";
        }
        out += Format("\n\t<tr bgcolor=%s>", kHtmlHeadingColour);
        for (const std::string& column : table.columns) {
            AppendHtmlCell(out, column);
        }
        out += "</tr>\n";
        for (const std::vector<ReportValue>& row : table.rows) {
            out += "\n\t<tr>";
            for (const ReportValue& value : row) {
                AppendHtmlCell(out, ValueText(value));
            }
            out += "</tr>\n";
        }
        out += kHtmlTableEnd;
    }
    AppendHtmlPageFoot(out, mode);
}

}  // namespace

void WriteDataTables(std::string& out, const ExportMode& mode, const ReportData& data) {
    if (mode.html) {
        WriteHtml(out, mode, data);
    } else {
        WriteText(out, data);
    }
}

}  // namespace tally
