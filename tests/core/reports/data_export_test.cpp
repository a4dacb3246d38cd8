// The data exports: CSV fields as spreadsheets read them, the formula guard,
// JSON that parses, the typed tables against the window texts, the web page
// heading, and the export command's questions for data files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/model/utf8_text.h"
#include "core/reports/csv_writer.h"
#include "core/reports/data_export.h"
#include "core/reports/export_command.h"
#include "core/reports/individual_stats_table.h"
#include "core/reports/play_by_play_writer.h"
#include "core/reports/report_tables.h"
#include "core/reports/stat_category_layout.h"
#include "core/reports/team_figures_writer.h"
#include "core/stats/team_figure_rows.h"
#include "report_fixture.h"
#include "report_game.h"
#include "scripted_prompter.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::Fixture;
using testing::ReadFileText;

std::string Csv(const ReportValue& value) {
    std::string out;
    AppendCsvValue(out, value);
    return out;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> SplitSlashes(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find('/', start)) != std::string::npos; start = at + 1) {
        parts.push_back(Trimmed(text.substr(start, at - start)));
    }
    parts.push_back(Trimmed(text.substr(start)));
    return parts;
}

TEST(CsvField, QuotedGuardedAndNumbersLeftAlone) {
    const struct {
        ReportValue value;
        const char* csv;
    } cases[] = {
        {std::string("Tom Quinn"), "Tom Quinn"},
        {std::string("A,\"B\""), "\"A,\"\"B\"\"\""},
        {std::string("two\nlines"), "\"two\nlines\""},
        {std::string("=cmd|' /C calc'!A0"), "'=cmd|' /C calc'!A0"},
        {std::string("+1"), "'+1"},
        {std::string("-1"), "'-1"},
        {std::string("@SUM(A1)"), "'@SUM(A1)"},
        {std::string("\tTab"), "'\tTab"},
        {std::string("\rReturn"), "\"'\rReturn\""},
        {std::string("=a,b"), "\"'=a,b\""},
        {std::string("Zoë Ångström"), "Zoë Ångström"},
        {std::string("Caf\xE9"), "Caf\xEF\xBF\xBD"},  // a Latin-1 byte is not UTF-8
        {std::string(), ""},
        {std::int64_t{-7}, "-7"},
        {Decimal{-3.5, 1}, "-3.5"},
        {Decimal{71.428, 0}, "71"},
        {Decimal{2.0 / 3.0, 3}, "0.667"},
        {ReportValue{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        EXPECT_EQ(Csv(c.value), c.csv);
    }
}

TEST(Utf8Text, WellFormedKeptEverythingElseReplaced) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"\xF0\x9F\x8F\x88 ball", "\xF0\x9F\x8F\x88 ball"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF5\x80\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValidUtf8(c.in), c.out) << c.in;
    }
}

// Every figure of the data tables is the figure the window shows, in the
// window's order; only the padding is gone.
TEST(ReportTables, CarryTheWindowsFigures) {
    const auto& f = Fixture();
    const TeamFigures& team = f.badgersVersus.team;
    const ReportTable figures = TeamFiguresTable(FigureLabels::kTeamStatistics, "Brenmoor Badgers",
                                                 team, "Opponents", f.badgersVersus.opponents);
    ASSERT_EQ(figures.rows.size(), 2u);
    std::vector<std::string> window;
    for (const std::string& cell : FormatTeamFigureRows(team)) {
        for (const std::string& part : SplitSlashes(cell)) {
            window.push_back(part);
        }
    }
    // The window's figures, then the time of possession again in seconds.
    ASSERT_EQ(figures.columns.size(), window.size() + 2);
    EXPECT_EQ(figures.columns.back(), "Time Of Possession Seconds");
    ASSERT_EQ(figures.rows[0].size(), figures.columns.size());
    EXPECT_EQ(ValueText(figures.rows[0][0]), "Brenmoor Badgers");
    for (std::size_t i = 0; i < window.size(); ++i) {
        EXPECT_EQ(ValueText(figures.rows[0][i + 1]), window[i]) << figures.columns[i + 1];
    }

    for (std::int32_t category = 0; category < stat_category::kCount; ++category) {
        SCOPED_TRACE(category);
        const ReportTable table = CategoryTable(f.badgers, category);
        const std::vector<StatRowText> texts = CategoryRowTexts(f.badgers, category);
        ASSERT_EQ(table.rows.size(), texts.size());
        ASSERT_FALSE(texts.empty());
        for (std::size_t r = 0; r < texts.size(); ++r) {
            ASSERT_EQ(table.rows[r].size(), texts[r].cells.size());
            ASSERT_EQ(table.columns.size(), texts[r].cells.size());
            for (std::size_t c = 0; c < texts[r].cells.size(); ++c) {
                EXPECT_EQ(ValueText(table.rows[r][c]), Trimmed(texts[r].cells[c]))
                    << table.columns[c] << " of row " << r;
            }
        }
    }
}

// The column named by a "Sort By" entry holds the figure that entry sorts on.
TEST(ReportTables, EachSortKeyNamesTheColumnOfItsFigure) {
    const Stat& stat = Fixture().badgers;
    for (std::int32_t category = 0; category < stat_category::kCount; ++category) {
        const std::vector<std::string> columns = CategoryColumns(category);
        const std::span<const std::string_view> keys = SortKeyNames(category);
        for (std::size_t key = 0; key < keys.size(); ++key) {
            SCOPED_TRACE(keys[key]);
            const auto column = std::find(columns.begin(), columns.end(), std::string(keys[key]));
            ASSERT_NE(column, columns.end());
            const auto at = static_cast<std::size_t>(column - columns.begin());
            const auto rows = RankedRows(stat, category, static_cast<std::int32_t>(key));
            ASSERT_FALSE(rows.empty());
            for (const RankedRow& row : rows) {
                const ReportValue& cell = row.cells[at];
                const double value = std::holds_alternative<Decimal>(cell)
                                         ? std::get<Decimal>(cell).value
                                         : static_cast<double>(std::get<std::int64_t>(cell));
                EXPECT_DOUBLE_EQ(key == 0 ? -value : value, row.sortValue);
            }
        }
    }
}

ReportData SummaryData() {
    const auto& f = Fixture();
    const TeamFigures home = ComputeTeamFigures(f.game, true, Period::WholeGame(), f.options);
    const TeamFigures visitor = ComputeTeamFigures(f.game, false, Period::WholeGame(), f.options);
    return {"Game Summary",
            {},
            true,
            {LabelOf(f.game, f.options)},
            {TeamFiguresTable(FigureLabels::kGameSummary, testing::kReportHome, home,
                              testing::kReportVisitor, visitor)}};
}

TEST(ReportJson, OneObjectWithTheGameAndTheRowsByColumnName) {
    std::string out;
    WriteReportJson(out, SummaryData());
    const nlohmann::json json = nlohmann::json::parse(out);
    EXPECT_EQ(json["report"], "Game Summary");
    EXPECT_EQ(json["game"]["home"], "Brenmoor Badgers");
    EXPECT_EQ(json["game"]["visitor"], "Harlow & Hythe Hawks");
    EXPECT_EQ(json["game"]["homeScore"], 28);
    EXPECT_EQ(json["game"]["visitorScore"], 15);
    ASSERT_EQ(json["rows"].size(), 2u);
    const auto& hawks = json["rows"][1];
    EXPECT_EQ(hawks["Team"], "Harlow & Hythe Hawks");
    EXPECT_EQ(hawks["Total Points"], 15);
    EXPECT_EQ(hawks["3rd Downs Eff"], 40);
    EXPECT_DOUBLE_EQ(hawks["Avg Per Play"].get<double>(), 7.9);
    EXPECT_EQ(hawks["Time Of Possession"], "32:20");
    EXPECT_EQ(hawks["Time Of Possession Seconds"], 32 * 60 + 20);
    // What was asked is there whether or not the report narrowed it.
    EXPECT_TRUE(json["team"].is_null());
    EXPECT_TRUE(json["period"].is_null());
    EXPECT_TRUE(json["category"].is_null());
    EXPECT_TRUE(json["sort"].is_null());

    // Several tables, texts that need escaping, and an empty cell.
    ReportData data{"Individual Statistics", {{"team", "A \"B\"\\C"}}, false, {}, {}};
    data.tables.push_back(
        {"Passer", {"Uniform Number", "Name"}, {{ReportValue{}, std::string("=x\n\t\x01")}}});
    data.tables.push_back({"Rusher", {"Uniform Number", "Name"}, {}});
    out.clear();
    WriteReportJson(out, data);
    const nlohmann::json many = nlohmann::json::parse(out);
    EXPECT_EQ(many["team"], "A \"B\"\\C");
    EXPECT_TRUE(many["games"].is_array());
    EXPECT_TRUE(many["tables"]["Passer"][0]["Uniform Number"].is_null());
    EXPECT_EQ(many["tables"]["Passer"][0]["Name"], "=x\n\t\x01");  // JSON is never guarded
    EXPECT_TRUE(many["tables"]["Rusher"].empty());
}

TEST(ReportCsv, SeveralTablesEachWithItsNameAndHeader) {
    ReportData data{"Individual Statistics", {}, false, {}, {}};
    data.tables.push_back({"Passer", {"No", "Name"}, {{std::int64_t{12}, std::string("Q, T")}}});
    data.tables.push_back({"Rusher", {"No", "Name"}, {}});
    std::string out;
    WriteReportCsv(out, data);
    EXPECT_EQ(out, "Passer\r\nNo,Name\r\n12,\"Q, T\"\r\n\r\nRusher\r\nNo,Name\r\n");
    out.clear();
    data.tables.pop_back();
    WriteReportCsv(out, data);
    EXPECT_EQ(out, "No,Name\r\n12,\"Q, T\"\r\n");
}

class DataExportCommandTest : public ::testing::Test {
  protected:
    ReportExport Summary() const {
        const auto& f = Fixture();
        ReportExport report{[&f](std::string& out, const ExportMode& mode) {
                                const TeamFigures home = ComputeTeamFigures(
                                    f.game, true, Period::WholeGame(), f.options);
                                const TeamFigures visitor = ComputeTeamFigures(
                                    f.game, false, Period::WholeGame(), f.options);
                                WriteGameSummary(out, mode, testing::kReportHome, home,
                                                 testing::kReportVisitor, visitor);
                            },
                            SummaryData()};
        return report;
    }
    ExportOutcome Run(const std::string& path, ExportFilter filter) {
        return RunExport({path, filter, ExportQuestions::kReport}, ExportSettings{}, Summary(),
                         prompter_);
    }

    testing::TempDir dir_;
    testing::ScriptedPrompter prompter_;
};

TEST_F(DataExportCommandTest, EachFilterWritesItsFormat) {
    const struct {
        ExportFilter filter;
        const char* completed;
        ExportFormat format;
    } cases[] = {
        {ExportFilter::kCsv, "summary.csv", ExportFormat::kCsv},
        {ExportFilter::kJson, "summary.json", ExportFormat::kJson},
        {ExportFilter::kWebPage, "summary.htm", ExportFormat::kWebPage},
        {ExportFilter::kHtml, "summary.htm", ExportFormat::kHtml},
        {ExportFilter::kText, "summary.txt", ExportFormat::kText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.completed);
        std::filesystem::remove(dir_.File(c.completed));
        const ExportOutcome out = Run(dir_.File("summary"), c.filter);
        EXPECT_EQ(out.status, ExportStatus::kWritten);
        EXPECT_EQ(out.path, dir_.File(c.completed));
        EXPECT_EQ(out.format, c.format);
    }
    // The CSV and JSON are the data; the web page is the program's page under a heading.
    std::string csv;
    WriteReportCsv(csv, SummaryData());
    EXPECT_EQ(ReadFileText(dir_.File("summary.csv")), csv);
    const std::string page = ReadFileText(dir_.File("summary.htm"));
    // The last export of the table was the program's own page: byte for byte the writer's.
    std::string own;
    Summary().writer(own, ExportMode{true, false, {}});
    EXPECT_EQ(page, own);
}

TEST_F(DataExportCommandTest, WebPageNamesTheGameAndDeclaresUtf8) {
    const ExportOutcome out = Run(dir_.File("page"), ExportFilter::kWebPage);
    ASSERT_EQ(out.status, ExportStatus::kWritten);
    const std::string page = ReadFileText(out.path);
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<HTML><HEAD><meta charset=\"utf-8\"><TITLE>", 0), 0u);
    EXPECT_NE(page.find("<h1>Harlow &amp; Hythe Hawks 15 at Brenmoor Badgers 28</h1>"),
              std::string::npos);
    EXPECT_NE(page.find("<p>Game Summary, " + IsoDate(Fixture().game.header.gameDate)),
              std::string::npos);
    // Below the heading, the table and foot of the program's own page.
    std::string own;
    Summary().writer(own, ExportMode{true, false, {}});
    const std::string table = own.substr(own.find("\n<TABLE"));
    EXPECT_EQ(page.substr(page.size() - table.size()), table);
}

TEST_F(DataExportCommandTest, AnExistingDataFileIsOverwrittenOrLeftNeverAppended) {
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        const std::string path = dir_.File("old.json");
        std::ofstream(path, std::ios::binary) << "old";
        prompter_.ClearRecord();
        prompter_.AnswerYesNo(overwrite, "Overwrite existing file ?");
        const ExportOutcome out = Run(path, ExportFilter::kJson);
        prompter_.VerifyDone();
        EXPECT_EQ(out.status, overwrite ? ExportStatus::kWritten : ExportStatus::kDeclined);
        const std::string text = ReadFileText(path);
        EXPECT_EQ(text == "old", !overwrite);
        if (overwrite) {
            EXPECT_TRUE(nlohmann::json::accept(text));
        }
    }
}

}  // namespace
}  // namespace tally
