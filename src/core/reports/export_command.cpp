#include "core/reports/export_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <system_error>

#include "core/model/file_io.h"

namespace tally {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Appends and checks the write, the flush and the close: the old content stays
// whatever happens, and a short write is reported rather than taken for success.
FileResult AppendToFile(const std::string& path, std::string_view bytes) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "ab"));
    if (!file) {
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": " + std::strerror(errno));
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    const int writeErr = errno;
    const bool flushed = written && std::fflush(file.get()) == 0;
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !flushed || !closed) {
        return FileResult::Fail(FileStatus::kWriteFailed,
                                path + ": " + std::strerror(written ? errno : writeErr));
    }
    return FileResult::Ok();
}

enum class Choice { kAppend, kOverwrite, kNone };

Choice AskAppendOrOverwrite(const ExportRequest& request, const std::string& path,
                            Prompter& prompter) {
    if (request.questions == ExportQuestions::kIndividualStatistics) {
        if (prompter.AskYesNo("This file already exists.  Would you like to append to it?", path,
                              MessageIcon::kQuestion)) {
            return Choice::kAppend;
        }
        return prompter.AskYesNo("Overwrite Existing File?", path, MessageIcon::kQuestion)
                   ? Choice::kOverwrite
                   : Choice::kNone;
    }
    if (prompter.AskYesNo("File already exists.  Append to existing file ?",
                          "File already exists")) {
        return Choice::kAppend;
    }
    return prompter.AskYesNo("Overwrite existing file ?", "File already exists")
               ? Choice::kOverwrite
               : Choice::kNone;
}

}  // namespace

std::string CompleteExportName(std::string_view path, ExportFilter filter) {
    std::string completed(path);
    if (completed.find('.') == std::string::npos) {
        completed += filter == ExportFilter::kHtml ? ".htm" : ".txt";
    }
    return completed;
}

bool IsHtmlExport(std::string_view completedPath, ExportFilter filter) {
    if (filter == ExportFilter::kHtml) {
        return true;
    }
    return completedPath.size() > 4 &&
           completedPath.substr(completedPath.size() - 5).find("htm") != std::string_view::npos;
}

ExportOutcome RunExport(const ExportRequest& request, const ExportSettings& settings,
                        const ReportWriter& writer, Prompter& prompter) {
    ExportOutcome outcome;
    outcome.path = CompleteExportName(request.path, request.filter);
    outcome.html = IsHtmlExport(outcome.path, request.filter);

    std::error_code ec;
    const bool exists = std::filesystem::exists(outcome.path, ec);
    Choice choice = Choice::kOverwrite;
    if (exists) {
        choice = AskAppendOrOverwrite(request, outcome.path, prompter);
    }
    if (choice == Choice::kNone) {
        outcome.status = ExportStatus::kDeclined;
        return outcome;
    }

    ExportMode mode{outcome.html, choice == Choice::kAppend, settings};
    std::string content;
    if (mode.append && request.questions == ExportQuestions::kIndividualStatistics) {
        content += '\n';
    }
    writer(content, mode);

    if (mode.append) {
        outcome.result = AppendToFile(outcome.path, content);
    } else {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(content.data());
        outcome.result = ReplaceFile(outcome.path, std::span(bytes, content.size()));
    }
    if (!outcome.result) {
        outcome.status = ExportStatus::kFailed;
    } else {
        outcome.status = mode.append ? ExportStatus::kAppended : ExportStatus::kWritten;
    }
    return outcome;
}

ExportFailure ExportFailureMessage(const ExportOutcome& outcome) {
    return {"The file could not be written: " + outcome.result.reason, "Export Failed"};
}

}  // namespace tally
