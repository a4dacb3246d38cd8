// The export command every report window shares, from the path the save-file
// dialog returned: name completion, the HTML test, the append or overwrite
// questions, and writing the file without ever losing the old one.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/prompter.h"
#include "core/model/file_result.h"
#include "core/model/refusal.h"
#include "core/reports/export_settings.h"
#include "core/reports/report_table.h"

namespace tally {

// The save-file dialog's filter list: "Text Files (*.txt)" first, then the
// program's own HTML page, a web page naming its game, CSV and JSON.
enum class ExportFilter { kText, kHtml, kWebPage, kCsv, kJson };

struct ExportFilterChoice {
    ExportFilter filter;
    std::string_view caption;    // "CSV Files (*.csv)"
    std::string_view extension;  // what a name without a full stop gets: ".csv"
};
// In the order of the dialog's list; a window maps the chosen entry to its filter.
std::span<const ExportFilterChoice> ExportFilterChoices();

// What the file becomes: the text and HTML files of the report's own writer,
// or the report's data.
enum class ExportFormat { kText, kHtml, kWebPage, kCsv, kJson };

// What is asked when the file exists: the individual statistics ask their own
// questions and start an appended export on a new line.
enum class ExportQuestions { kReport, kIndividualStatistics };

struct ExportRequest {
    std::string path;  // as the file dialog returned it
    ExportFilter filter = ExportFilter::kText;
    ExportQuestions questions = ExportQuestions::kReport;
};

// Writes the report's whole content for the mode into `out`.
using ReportWriter = std::function<void(std::string& out, const ExportMode& mode)>;

// What a report window hands its Export: its own writer for the text file and
// both HTML pages, and its data for the web page's heading, CSV and JSON.
struct ReportExport {
    ReportWriter writer;
    ReportData data;
};

// A path without any full stop, directories included, gets the filter's
// extension.
std::string CompleteExportName(std::string_view path, ExportFilter filter);
// HTML when the filter says so, or when the last five characters of a path
// longer than four contain "htm".
bool IsHtmlExport(std::string_view completedPath, ExportFilter filter);
// The web page, CSV and JSON filters decide alone; the text filter gives CSV
// or JSON for a name ending in ".csv" or ".json" (any case), and otherwise
// the text and HTML filters decide as IsHtmlExport.
ExportFormat ExportFormatFor(std::string_view completedPath, ExportFilter filter);

enum class ExportStatus {
    kWritten,  // a new file, or an old one overwritten
    kAppended,
    kDeclined,  // No to both questions: nothing written, the old file untouched
    kFailed,    // could not be opened or written; see `result`
};

struct ExportOutcome {
    ExportStatus status = ExportStatus::kFailed;
    std::string path;  // the completed path
    // The files written: the completed path, or for a CSV of several tables one
    // file a table beside it ("season-passer.csv", ...), in the report's order.
    std::vector<std::string> files;
    std::string existing;  // the first of them that was there, when it was asked about
    bool html = false;
    ExportFormat format = ExportFormat::kText;
    FileResult result;
};

// A CSV or JSON file is never appended to (a second header or a second
// document would break it): when it exists, only the overwrite question is
// asked. A CSV holds one table, as a spreadsheet reads it: a report of several
// writes a file for each (asking once when any of them exists). A web page is
// written as valid UTF-8.
ExportOutcome RunExport(const ExportRequest& request, const ExportSettings& settings,
                        const ReportExport& report, Prompter& prompter);
// The whole content of a new file of the format, as RunExport writes it, for
// a caller that shows it rather than saving it.
std::string ExportContent(const ReportExport& report, ExportFormat format,
                          const ExportSettings& settings);
// The same for a report that has only its writer: text and HTML; the data
// formats write an empty document.
ExportOutcome RunExport(const ExportRequest& request, const ExportSettings& settings,
                        const ReportWriter& writer, Prompter& prompter);

// What the window tells the scorer when an export failed.
Refusal ExportFailureMessage(const ExportOutcome& outcome);

// What the status line says an export wrote ("Wrote summary.txt", "Added to
// summary.txt"), naming the file without its folder; empty when it wrote nothing.
std::string ExportDoneLine(const ExportOutcome& outcome);

}  // namespace tally
