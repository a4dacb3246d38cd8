// The export command: name completion, the HTML test, the append or overwrite
// questions of both variants, and what reaches the disk in each case.
#include "core/reports/export_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/reports/csv_writer.h"
#include "core/reports/data_export.h"
#include "core/reports/individual_stats_writer.h"
#include "core/reports/play_by_play_writer.h"
#include "core/reports/report_data.h"
#include "report_fixture.h"
#include "scripted_prompter.h"
#include "temp_dir.h"

namespace tally {
namespace {

namespace fs = std::filesystem;
using testing::Fixture;
using testing::ReadFileText;
using testing::ScriptedPrompter;

constexpr const char* kAppendA = "File already exists.  Append to existing file ?";
constexpr const char* kOverwriteA = "Overwrite existing file ?";
constexpr const char* kAppendB = "This file already exists.  Would you like to append to it?";
constexpr const char* kOverwriteB = "Overwrite Existing File?";

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ExportName, CompletionAndTheHtmlTest) {
    struct Case {
        const char* path;
        ExportFilter filter;
        const char* completed;
        bool html;
    };
    const Case cases[] = {
        // No full stop anywhere: the filter's extension, and the filter decides.
        {"/home/scorer/report", ExportFilter::kHtml, "/home/scorer/report.htm", true},
        {"/home/scorer/report", ExportFilter::kText, "/home/scorer/report.txt", false},
        // A full stop in a folder name stops the completion, whatever the file name.
        {"/home/scorer/season.2026/report", ExportFilter::kHtml, "/home/scorer/season.2026/report",
         true},
        {"/home/scorer/season.2026/report", ExportFilter::kText, "/home/scorer/season.2026/report",
         false},
        // The last five characters decide for the text filter ...
        {"summary.html", ExportFilter::kText, "summary.html", true},
        {"a.htm", ExportFilter::kText, "a.htm", true},
        {"htm", ExportFilter::kText, "htm.txt", false},
        {"page.htm.txt", ExportFilter::kText, "page.htm.txt", false},
        // ... and the HTML filter makes HTML of any name.
        {"notes.txt", ExportFilter::kHtml, "notes.txt", true},
        {"notes.txt", ExportFilter::kText, "notes.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string completed = CompleteExportName(c.path, c.filter);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(IsHtmlExport(completed, c.filter), c.html);
    }
}

// A spreadsheet reads a file by its name: with the text filter, ".csv" and
// ".json" are the data formats, as ".htm" is HTML; a chosen filter decides alone.
TEST(ExportName, TheTextFilterTakesTheFormatFromTheName) {
    const struct {
        const char* path;
        ExportFilter filter;
        ExportFormat format;
    } cases[] = {
        {"season.csv", ExportFilter::kText, ExportFormat::kCsv},
        {"season.CSV", ExportFilter::kText, ExportFormat::kCsv},
        {"season.json", ExportFilter::kText, ExportFormat::kJson},
        {"season.Json", ExportFilter::kText, ExportFormat::kJson},
        {"season.htm", ExportFilter::kText, ExportFormat::kHtml},
        {"season.txt", ExportFilter::kText, ExportFormat::kText},
        {"csv", ExportFilter::kText, ExportFormat::kText},
        {"season.csv.txt", ExportFilter::kText, ExportFormat::kText},
        {"notes.csv", ExportFilter::kHtml, ExportFormat::kHtml},
        {"notes.json", ExportFilter::kCsv, ExportFormat::kCsv},
        {"notes.csv", ExportFilter::kJson, ExportFormat::kJson},
        {"notes.csv", ExportFilter::kWebPage, ExportFormat::kWebPage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExportFormatFor(CompleteExportName(c.path, c.filter), c.filter), c.format);
    }
}

class ExportCommandTest : public ::testing::Test {
  protected:
    // The play by play writer of the report game.
    static void PlayByPlay(std::string& out, const ExportMode& mode) {
        const auto& f = Fixture();
        WritePlayByPlay(out, mode, PlayByPlayTitle(f.game.header),
                        PlayByPlayLines(f.game, f.options));
    }
    static std::string PlayByPlayText(bool html, bool append) {
        std::string out;
        PlayByPlay(out, ExportMode{html, append, {}});
        return out;
    }
    static void Individual(std::string& out, const ExportMode& mode) {
        WriteIndividualStatistics(out, mode, Fixture().badgers);
    }

    ExportOutcome Run(const std::string& path, ExportFilter filter, ExportQuestions questions,
                      const ReportWriter& writer) {
        return RunExport({path, filter, questions}, ExportSettings{}, writer, prompter_);
    }

    testing::TempDir dir_;
    ScriptedPrompter prompter_;
};

TEST_F(ExportCommandTest, NewFileIsWrittenWithoutAQuestion) {
    const std::string typed = dir_.File("opener");
    const ExportOutcome out = Run(typed, ExportFilter::kHtml, ExportQuestions::kReport, PlayByPlay);
    EXPECT_EQ(out.status, ExportStatus::kWritten);
    EXPECT_EQ(out.path, typed + ".htm");
    EXPECT_EQ(ExportDoneLine(out), "Wrote opener.htm");
    EXPECT_TRUE(out.html);
    EXPECT_EQ(ReadFileText(typed + ".htm"), PlayByPlayText(true, false));
    EXPECT_FALSE(fs::exists(typed));
    EXPECT_TRUE(prompter_.asked().empty());
    // Nothing but the export is left in the folder: no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

TEST_F(ExportCommandTest, ReportQuestionsAppendOverwriteOrLeaveTheFile) {
    struct Case {
        const char* name;
        std::vector<bool> answers;
        ExportStatus status;
        bool keepsOld;
        bool addsNew;
        const char* doneLine;
    };
    const Case cases[] = {
        {"append", {true}, ExportStatus::kAppended, true, true, "Added to append.txt"},
        {"overwrite", {false, true}, ExportStatus::kWritten, false, true, "Wrote overwrite.txt"},
        {"leave", {false, false}, ExportStatus::kDeclined, true, false, ""},
    };
    const std::string old = "earlier export\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Typed without extension: the completed name exists, so the questions
        // come before anything is written.
        const std::string typed = dir_.File(c.name);
        WriteFile(typed + ".txt", old);
        prompter_.ClearRecord();
        prompter_.AnswerYesNo(c.answers[0], kAppendA);
        if (c.answers.size() > 1) {
            prompter_.AnswerYesNo(c.answers[1], kOverwriteA);
        }
        const ExportOutcome out =
            Run(typed, ExportFilter::kText, ExportQuestions::kReport, PlayByPlay);
        EXPECT_EQ(out.status, c.status);
        EXPECT_EQ(ExportDoneLine(out), c.doneLine);
        prompter_.VerifyDone();
        for (const auto& asked : prompter_.asked()) {
            EXPECT_EQ(asked.title, "File already exists");
            EXPECT_EQ(asked.icon, MessageIcon::kNone);
        }
        // Appending adds a second heading line after the old content.
        const std::string expected =
            (c.keepsOld ? old : "") + (c.addsNew ? PlayByPlayText(false, false) : "");
        EXPECT_EQ(ReadFileText(typed + ".txt"), expected);
    }
}

TEST_F(ExportCommandTest, IndividualStatisticsQuestionsNameTheFileAndAppendOnANewLine) {
    const std::string path = dir_.File("season.txt");
    const std::string old = "No,Passer,Att";  // an earlier export ends without a line break
    WriteFile(path, old);
    prompter_.AnswerYesNo(true, kAppendB);
    ExportOutcome out =
        Run(path, ExportFilter::kText, ExportQuestions::kIndividualStatistics, Individual);
    EXPECT_EQ(out.status, ExportStatus::kAppended);
    ASSERT_EQ(prompter_.asked().size(), 1u);
    EXPECT_EQ(prompter_.asked()[0].title, path);
    std::string fresh;
    Individual(fresh, ExportMode{});
    EXPECT_EQ(ReadFileText(path), old + "\n" + fresh);

    prompter_.ClearRecord();
    prompter_.AnswerYesNo(false, kAppendB).AnswerYesNo(true, kOverwriteB);
    out = Run(path, ExportFilter::kText, ExportQuestions::kIndividualStatistics, Individual);
    EXPECT_EQ(out.status, ExportStatus::kWritten);
    ASSERT_EQ(prompter_.asked().size(), 2u);
    EXPECT_EQ(prompter_.asked()[1].title, path);
    for (const auto& asked : prompter_.asked()) {
        EXPECT_EQ(asked.icon, MessageIcon::kQuestion);
    }
    EXPECT_EQ(ReadFileText(path), fresh);  // overwritten: no leading line break

    prompter_.AnswerYesNo(false, kAppendB).AnswerYesNo(false, kOverwriteB);
    WriteFile(path, old);
    out = Run(path, ExportFilter::kText, ExportQuestions::kIndividualStatistics, Individual);
    EXPECT_EQ(out.status, ExportStatus::kDeclined);
    EXPECT_EQ(ReadFileText(path), old);
}

TEST_F(ExportCommandTest, AppendedHtmlAddsATableAndAFootWithoutASecondHead) {
    const std::string path = dir_.File("opener.htm");
    const std::string first = PlayByPlayText(true, false);
    WriteFile(path, first);
    prompter_.AnswerYesNo(true, kAppendA);
    const ExportOutcome out = Run(path, ExportFilter::kText, ExportQuestions::kReport, PlayByPlay);
    EXPECT_EQ(out.status, ExportStatus::kAppended);
    EXPECT_TRUE(out.html);
    const std::string appended = PlayByPlayText(true, true);
    EXPECT_EQ(appended.find("<HTML>"), std::string::npos);
    EXPECT_EQ(appended.rfind("\n<TABLE CELLPADDING=0 CELLSPACING=0 BORDER=1>\n", 0), 0u);
    EXPECT_EQ(ReadFileText(path), first + appended);
}

// A spreadsheet reads one table a file: a CSV of several tables is a file for
// each beside the name given, asked about once, with what each holds.
TEST_F(ExportCommandTest, CsvOfSeveralTablesIsOneFileATable) {
    const Stat& stat = Fixture().badgers;
    const ReportExport report{Individual, IndividualStatisticsData(stat, std::nullopt, {}, false)};
    const std::string typed = dir_.File("season.csv");
    const std::vector<std::string> expected = {
        dir_.File("season-passer.csv"),    dir_.File("season-rusher.csv"),
        dir_.File("season-receiver.csv"),  dir_.File("season-punter.csv"),
        dir_.File("season-fieldgoal.csv"), dir_.File("season-returns.csv"),
        dir_.File("season-defender.csv")};

    ExportOutcome out = RunExport({typed, ExportFilter::kCsv, ExportQuestions::kReport},
                                  ExportSettings{}, report, prompter_);
    EXPECT_EQ(out.status, ExportStatus::kWritten);
    EXPECT_EQ(out.files, expected);
    EXPECT_EQ(ExportDoneLine(out), "Wrote season-passer.csv and 6 more files beside it");
    EXPECT_FALSE(fs::exists(typed));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::string one;
        WriteCsvTable(one, report.data.tables[i]);
        EXPECT_EQ(ReadFileText(expected[i]), one) << expected[i];
    }
    EXPECT_TRUE(prompter_.asked().empty());

    // Again: one question, naming the first file that is there; No leaves them all.
    fs::remove(expected[0]);
    prompter_.AnswerYesNo(false);
    out = RunExport({typed, ExportFilter::kCsv, ExportQuestions::kReport}, ExportSettings{}, report,
                    prompter_);
    prompter_.VerifyDone();
    EXPECT_EQ(out.status, ExportStatus::kDeclined);
    EXPECT_EQ(out.existing, expected[1]);
    EXPECT_FALSE(fs::exists(expected[0]));
}

// The data of a report say what was asked, and whose opponents a row sums.
TEST(ReportData, NameTheTeamTheOpponentsAndTheSort) {
    const auto& f = Fixture();
    const ReportData team = TeamStatisticsData("Brenmoor Badgers", "", f.badgersVersus.team,
                                               f.badgersVersus.opponents, {}, false);
    EXPECT_EQ(ValueText(team.tables.front().rows[1][0]), "Opponents of Brenmoor Badgers");
    const ReportData sorted =
        IndividualStatisticsData(f.badgers, stat_category::kRusher, {}, false, 2);
    std::string json;
    WriteReportJson(json, sorted);
    EXPECT_NE(json.find("\"category\": \"Rusher\""), std::string::npos) << json;
    EXPECT_NE(
        json.find("\"sort\": \"" + std::string(SortKeyNames(stat_category::kRusher)[2]) + "\""),
        std::string::npos)
        << json;
    EXPECT_NE(json.find("\"period\": null"), std::string::npos) << json;
}

TEST_F(ExportCommandTest, FileThatCannotBeWrittenIsReportedAndNothingIsLost) {
    const std::string folder = dir_.File("old.exports");
    fs::create_directory(folder);
    const std::string full = dir_.File("full.txt");
    fs::create_symlink("/dev/full", full);
    struct Case {
        std::string path;
        std::vector<bool> answers;  // to the questions about an existing file
        FileStatus status;
    };
    const Case cases[] = {
        {dir_.File("missing/report.txt"), {}, FileStatus::kCannotOpen},
        // An existing folder of the same name is neither appended to nor replaced.
        {folder, {true}, FileStatus::kCannotOpen},
        {folder, {false, true}, FileStatus::kCannotOpen},
        // The device takes the file open but not its bytes.
        {full, {true}, FileStatus::kWriteFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.answers.size() > 1 ? " overwrite" : ""));
        for (const bool answer : c.answers) {
            prompter_.AnswerYesNo(answer);
        }
        const ExportOutcome out =
            Run(c.path, ExportFilter::kText, ExportQuestions::kReport, PlayByPlay);
        prompter_.VerifyDone();
        EXPECT_EQ(out.status, ExportStatus::kFailed);
        EXPECT_EQ(out.result.status, c.status);
        EXPECT_EQ(ExportDoneLine(out), "");
        const Refusal message = ExportFailureMessage(out);
        EXPECT_NE(message.text.find(c.path), std::string::npos) << message.text;
        EXPECT_FALSE(message.title.empty());
    }
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    // No temporary file is left behind by the failed replacement.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 2u);
}

}  // namespace
}  // namespace tally
