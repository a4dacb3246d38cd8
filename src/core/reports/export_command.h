// The export command every report window shares, from the path the save-file
// dialog returned: name completion, the HTML test, the append or overwrite
// questions, and writing the file without ever losing the old one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/engine/prompter.h"
#include "core/model/file_result.h"
#include "core/reports/export_settings.h"

namespace tally {

// The save-file dialog's filter list: "Text Files (*.txt)" first.
enum class ExportFilter { kText, kHtml };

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

// A path without any full stop, directories included, gets ".txt" or ".htm"
// by the filter.
std::string CompleteExportName(std::string_view path, ExportFilter filter);
// HTML when the filter says so, or when the last five characters of a path
// longer than four contain "htm".
bool IsHtmlExport(std::string_view completedPath, ExportFilter filter);

enum class ExportStatus {
    kWritten,  // a new file, or an old one overwritten
    kAppended,
    kDeclined,  // No to both questions: nothing written, the old file untouched
    kFailed,    // could not be opened or written; see `result`
};

struct ExportOutcome {
    ExportStatus status = ExportStatus::kFailed;
    std::string path;  // the completed path
    bool html = false;
    FileResult result;
};

ExportOutcome RunExport(const ExportRequest& request, const ExportSettings& settings,
                        const ReportWriter& writer, Prompter& prompter);

// What the window tells the scorer when an export failed.
struct ExportFailure {
    std::string text;
    std::string title;
};
ExportFailure ExportFailureMessage(const ExportOutcome& outcome);

}  // namespace tally
