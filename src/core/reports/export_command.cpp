#include "core/reports/export_command.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <system_error>

#include "core/model/file_io.h"
#include "core/model/file_kind.h"
#include "core/model/utf8_text.h"
#include "core/reports/data_export.h"
#include "core/reports/html_page.h"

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

// The name's extension in any case: "season.CSV" is a CSV file.
bool HasExtension(std::string_view path, std::string_view extension) {
    if (path.size() <= extension.size()) {
        return false;
    }
    const std::string_view tail = path.substr(path.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

enum class Choice { kAppend, kOverwrite, kNone };

bool IsDataFormat(ExportFormat format) {
    return format == ExportFormat::kCsv || format == ExportFormat::kJson;
}

Choice AskOverwrite(const ExportRequest& request, const std::string& path, Prompter& prompter) {
    const bool yes =
        request.questions == ExportQuestions::kIndividualStatistics
            ? prompter.AskYesNo("Overwrite Existing File?", path, MessageIcon::kQuestion)
            : prompter.AskYesNo("Overwrite existing file ?", "File already exists");
    return yes ? Choice::kOverwrite : Choice::kNone;
}

Choice AskAppendOrOverwrite(const ExportRequest& request, const std::string& path,
                            ExportFormat format, Prompter& prompter) {
    if (IsDataFormat(format)) {
        return AskOverwrite(request, path, prompter);
    }
    if (request.questions == ExportQuestions::kIndividualStatistics) {
        if (prompter.AskYesNo("This file already exists.  Would you like to append to it?", path,
                              MessageIcon::kQuestion)) {
            return Choice::kAppend;
        }
        return AskOverwrite(request, path, prompter);
    }
    if (prompter.AskYesNo("File already exists.  Append to existing file ?",
                          "File already exists")) {
        return Choice::kAppend;
    }
    return AskOverwrite(request, path, prompter);
}

constexpr std::array<ExportFilterChoice, 5> kFilterChoices = {{
    {ExportFilter::kText, "Text Files (*.txt)", ".txt"},
    {ExportFilter::kHtml, "HTML Files (*.htm)", ".htm"},
    {ExportFilter::kWebPage, "Web Page Naming the Game (*.htm)", ".htm"},
    {ExportFilter::kCsv, "CSV Files (*.csv)", ".csv"},
    {ExportFilter::kJson, "JSON Files (*.json)", ".json"},
}};

// The content of the file in its format.
std::string Content(const ExportRequest& request, const ReportExport& report, ExportMode mode,
                    ExportFormat format) {
    std::string content;
    if (format == ExportFormat::kCsv) {
        WriteReportCsv(content, report.data);
        return content;
    }
    if (format == ExportFormat::kJson) {
        WriteReportJson(content, report.data);
        return content;
    }
    if (mode.append && request.questions == ExportQuestions::kIndividualStatistics) {
        content += '\n';
    }
    if (format == ExportFormat::kWebPage) {
        mode.page = &report.data;
    }
    report.writer(content, mode);
    return format == ExportFormat::kText ? content : CleanHtml(content);
}

// "season.csv" and "Field Goal": "season-fieldgoal.csv", the table's name as
// the command line names a category.
std::string TablePath(std::string_view path, std::string_view tableName) {
    const std::filesystem::path whole{std::string(path)};
    std::string slug;
    for (const char c : tableName) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    std::filesystem::path named = whole;
    named.replace_filename(whole.stem().string() + "-" + slug + whole.extension().string());
    return named.string();
}

// The files an export writes and what goes into each.
std::vector<std::pair<std::string, ReportData>> CsvFiles(const std::string& path,
                                                         const ReportData& data) {
    std::vector<std::pair<std::string, ReportData>> files;
    for (const ReportTable& table : data.tables) {
        // A table's CSV is its rows alone: the games' labels stay out of the copies.
        ReportData one{data.title, data.about, data.oneGame, {}, {table}};
        files.emplace_back(TablePath(path, table.name), std::move(one));
    }
    return files;
}

}  // namespace

std::span<const ExportFilterChoice> ExportFilterChoices() {
    return kFilterChoices;
}

std::string CompleteExportName(std::string_view path, ExportFilter filter) {
    std::string completed(path);
    if (completed.find('.') == std::string::npos) {
        for (const ExportFilterChoice& choice : kFilterChoices) {
            if (choice.filter == filter) {
                completed += choice.extension;
            }
        }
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

ExportFormat ExportFormatFor(std::string_view completedPath, ExportFilter filter) {
    switch (filter) {
        case ExportFilter::kWebPage:
            return ExportFormat::kWebPage;
        case ExportFilter::kCsv:
            return ExportFormat::kCsv;
        case ExportFilter::kJson:
            return ExportFormat::kJson;
        case ExportFilter::kText:
            // A spreadsheet reads "x.csv" as CSV whatever was meant: the name
            // decides, as ".htm" does.
            if (HasExtension(completedPath, ".csv")) {
                return ExportFormat::kCsv;
            }
            if (HasExtension(completedPath, ".json")) {
                return ExportFormat::kJson;
            }
            return IsHtmlExport(completedPath, filter) ? ExportFormat::kHtml : ExportFormat::kText;
        default:
            return IsHtmlExport(completedPath, filter) ? ExportFormat::kHtml : ExportFormat::kText;
    }
}

ExportOutcome RunExport(const ExportRequest& request, const ExportSettings& settings,
                        const ReportExport& report, Prompter& prompter) {
    ExportOutcome outcome;
    outcome.path = CompleteExportName(request.path, request.filter);
    outcome.format = ExportFormatFor(outcome.path, request.filter);
    outcome.html =
        outcome.format == ExportFormat::kHtml || outcome.format == ExportFormat::kWebPage;

    const bool perTable = outcome.format == ExportFormat::kCsv && report.data.tables.size() > 1;
    std::vector<std::pair<std::string, ReportData>> tableFiles;
    if (perTable) {
        tableFiles = CsvFiles(outcome.path, report.data);
        for (const auto& file : tableFiles) {
            outcome.files.push_back(file.first);
        }
    } else {
        outcome.files = {outcome.path};
    }
    // A game or team file named by mistake is refused before any question.
    for (const std::string& file : outcome.files) {
        if (ReplaceVerdict verdict = CheckReplaceable(file, FileKind::kOther); !verdict.allowed) {
            outcome.result = FileResult::Fail(FileStatus::kCannotOpen, std::move(verdict.reason));
            return outcome;
        }
    }
    std::error_code ec;
    const auto existing =
        std::find_if(outcome.files.begin(), outcome.files.end(),
                     [&](const std::string& f) { return std::filesystem::exists(f, ec); });
    Choice choice = Choice::kOverwrite;
    if (existing != outcome.files.end()) {
        outcome.existing = *existing;
        choice = AskAppendOrOverwrite(request, *existing, outcome.format, prompter);
    }
    if (choice == Choice::kNone) {
        outcome.status = ExportStatus::kDeclined;
        return outcome;
    }

    const ExportMode mode{outcome.html, choice == Choice::kAppend, settings};
    if (perTable) {
        outcome.status = ExportStatus::kWritten;
        for (const auto& [file, data] : tableFiles) {
            std::string content;
            WriteReportCsv(content, data);
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(content.data());
            outcome.result = ReplaceFile(file, std::span(bytes, content.size()));
            if (!outcome.result) {
                outcome.status = ExportStatus::kFailed;
                return outcome;
            }
        }
        return outcome;
    }
    const std::string content = Content(request, report, mode, outcome.format);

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

std::string ExportContent(const ReportExport& report, ExportFormat format,
                          const ExportSettings& settings) {
    const bool html = format == ExportFormat::kHtml || format == ExportFormat::kWebPage;
    return Content(ExportRequest{}, report, ExportMode{html, false, settings}, format);
}

ExportOutcome RunExport(const ExportRequest& request, const ExportSettings& settings,
                        const ReportWriter& writer, Prompter& prompter) {
    return RunExport(request, settings, ReportExport{writer, {}}, prompter);
}

Refusal ExportFailureMessage(const ExportOutcome& outcome) {
    return {"The file could not be written: " + outcome.result.reason, "Export Failed"};
}

std::string ExportDoneLine(const ExportOutcome& outcome) {
    if (outcome.files.empty() ||
        (outcome.status != ExportStatus::kWritten && outcome.status != ExportStatus::kAppended)) {
        return {};
    }
    const std::string first = std::filesystem::path(outcome.files.front()).filename().string();
    std::string line = (outcome.status == ExportStatus::kAppended ? "Added to " : "Wrote ") + first;
    if (const std::size_t more = outcome.files.size() - 1; more > 0) {
        line += " and " + std::to_string(more) + (more == 1 ? " more file" : " more files") +
                " beside it";
    }
    return line;
}

}  // namespace tally
