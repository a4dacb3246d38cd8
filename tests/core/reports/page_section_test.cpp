// A report written as one section of a larger page: its own tables exactly as
// on its web page, without the page's head or foot; and a page of several data
// tables names each in its caption, as the text names them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/reports/drive_summary_writer.h"
#include "core/reports/individual_stats_writer.h"
#include "core/reports/league_tables.h"
#include "core/reports/play_by_play_writer.h"
#include "core/reports/report_data.h"
#include "core/reports/scoring_summary_writer.h"
#include "core/reports/table_writer.h"
#include "core/stats/drive_summary.h"
#include "core/stats/scoring_summary.h"
#include "core/stats/standings.h"
#include "report_fixture.h"

namespace tally {
namespace {

using testing::Fixture;

using Writer = std::function<void(std::string&, const ExportMode&)>;

std::string Written(const Writer& write, const ReportData& data, bool section) {
    std::string out;
    ExportMode mode;
    mode.html = true;
    mode.page = section ? nullptr : &data;
    mode.section = section;
    write(out, mode);
    return out;
}

TEST(PageSection, IsTheWebPageWithoutItsHeadAndFoot) {
    const Game& game = Fixture().game;
    const LeagueOptions& options = Fixture().options;
    const std::vector<ScoringLine> scores = ComputeScoringLines(game, options);
    const std::vector<DriveLine> drives = ComputeDriveLines(game, options);
    const std::vector<std::string> plays = PlayByPlayLines(game, options);
    const ReportData standings = StandingsData(ComputeStandings(Fixture().gameFiles, options));
    const ReportData gameData = PlayByPlayData(game, plays, options);
    const struct {
        const char* name;
        Writer write;
        const ReportData& data;
    } cases[] = {
        {"scoring", [&](std::string& o, const ExportMode& m) { WriteScoringSummary(o, m, scores); },
         gameData},
        {"drives", [&](std::string& o, const ExportMode& m) { WriteDriveSummary(o, m, drives); },
         gameData},
        {"plays", [&](std::string& o, const ExportMode& m) { WritePlayByPlay(o, m, "P", plays); },
         gameData},
        {"individual",
         [&](std::string& o, const ExportMode& m) {
             WriteIndividualStatistics(o, m, Fixture().badgers);
         },
         standings},
        {"standings",
         [&](std::string& o, const ExportMode& m) { WriteDataTables(o, m, standings); }, standings},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string section = Written(c.write, c.data, true);
        const std::string page = Written(c.write, c.data, false);
        ASSERT_TRUE(section.find("<TABLE") != std::string::npos) << section;
        EXPECT_NE(page.find(section), std::string::npos);
        for (const char* part : {"<HTML", "<BODY", "</BODY>", "<h1>", "created with"}) {
            EXPECT_EQ(section.find(part), std::string::npos) << part;
        }
    }
}

TEST(DataTablesPage, NamesEachOfSeveralTablesInItsCaption) {
    const auto page = [](const ReportData& data) {
        return Written([&](std::string& o, const ExportMode& m) { WriteDataTables(o, m, data); },
                       data, false);
    };
    // The fixture's games never reach the end of the fourth quarter: both are
    // listed apart, under the (empty) standings.
    const Standings standings = ComputeStandings(Fixture().gameFiles, Fixture().options);
    ASSERT_EQ(standings.unfinished.size(), 2u);
    const std::string both = page(StandingsData(standings));
    const std::size_t first = both.find("<CAPTION>Standings</CAPTION>");
    ASSERT_NE(first, std::string::npos) << both;
    EXPECT_LT(first, both.find("<CAPTION>Unfinished Games</CAPTION>"));

    const SeasonStats season = ComputeSeasonStats(Fixture().gameFiles, Fixture().options);
    const std::string one = page(LeadersData(season, stat_category::kRusher, 1, 3));
    EXPECT_EQ(one.find("<CAPTION>"), std::string::npos) << one;
}

}  // namespace
}  // namespace tally
