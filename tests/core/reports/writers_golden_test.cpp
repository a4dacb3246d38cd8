// Every export writer on the report game, as text and as HTML, against golden
// files; the team and individual statistics over two game files.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/reports/drive_summary_writer.h"
#include "core/reports/individual_stats_lines.h"
#include "core/reports/individual_stats_writer.h"
#include "core/reports/play_by_play_writer.h"
#include "core/reports/scoring_summary_writer.h"
#include "core/reports/team_figures_writer.h"
#include "core/stats/drive_summary.h"
#include "core/stats/scoring_summary.h"
#include "core/stats/team_figures.h"
#include "golden_file.h"
#include "report_fixture.h"
#include "report_game.h"

namespace tally {
namespace {

using testing::ExpectGolden;
using testing::Fixture;
using testing::ReportGolden;
using Writer = std::function<void(std::string&, const ExportMode&)>;

struct GoldenCase {
    const char* name;
    Writer write;
};

const GoldenCase kCases[] = {
    {"game-summary",
     [](std::string& out, const ExportMode& mode) {
         const auto& f = Fixture();
         WriteGameSummary(out, mode, f.game.header.homeName.view(),
                          ComputeTeamFigures(f.game, true, Period::WholeGame(), f.options),
                          f.game.header.visitorName.view(),
                          ComputeTeamFigures(f.game, false, Period::WholeGame(), f.options));
     }},
    {"game-summary-2nd-half",
     [](std::string& out, const ExportMode& mode) {
         const auto& f = Fixture();
         WriteGameSummary(out, mode, f.game.header.homeName.view(),
                          ComputeTeamFigures(f.game, true, Period::SecondHalf(), f.options),
                          f.game.header.visitorName.view(),
                          ComputeTeamFigures(f.game, false, Period::SecondHalf(), f.options));
     }},
    {"team-statistics",
     [](std::string& out, const ExportMode& mode) {
         const auto& f = Fixture();
         WriteTeamStatistics(out, mode, testing::kReportHome, f.badgersVersus.team,
                             f.badgersVersus.opponents);
     }},
    {"drive-summary",
     [](std::string& out, const ExportMode& mode) {
         const auto& f = Fixture();
         WriteDriveSummary(out, mode, ComputeDriveLines(f.game, f.options));
     }},
    {"scoring-summary",
     [](std::string& out, const ExportMode& mode) {
         const auto& f = Fixture();
         WriteScoringSummary(out, mode, ComputeScoringLines(f.game, f.options));
     }},
    {"play-by-play",
     [](std::string& out, const ExportMode& mode) {
         const auto& f = Fixture();
         WritePlayByPlay(out, mode, PlayByPlayTitle(f.game.header),
                         PlayByPlayLines(f.game, f.options));
     }},
    {"individual-statistics",
     [](std::string& out, const ExportMode& mode) {
         WriteIndividualStatistics(out, mode, Fixture().badgers);
     }},
};

TEST(ExportWriters, MatchTheGoldenFilesAsTextAndAsHtml) {
    for (const GoldenCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string text;
        c.write(text, ExportMode{false, false, {}});
        ExpectGolden(ReportGolden(std::string(c.name) + ".txt"), text);
        std::string html;
        c.write(html, ExportMode{true, false, {}});
        ExpectGolden(ReportGolden(std::string(c.name) + ".htm"), html);
    }
}

TEST(ReportWindowTexts, IndividualStatisticsListsOfEveryCategoryMatchTheGoldenFile) {
    std::string all;
    for (std::int32_t category = 0; category < stat_category::kCount; ++category) {
        for (const std::string& line : IndividualStatsLines(Fixture().badgers, category)) {
            all += line + '\n';
        }
    }
    ExpectGolden(ReportGolden("individual-lines.txt"), all);
}

}  // namespace
}  // namespace tally
