// A game's report is made once and handed to a window, the command line or a
// printer that may keep it: its export must not lean on the game it came from,
// and the game summary's period reaches its figures, its printout and its data.
#include "core/print/report_recipes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/model/game_file.h"
#include "core/stats/team_figures.h"
#include "core/stats/team_versus_opponents.h"

namespace tally {
namespace {

Game SampleGame() {
    Game game = Game::New();
    const FileResult loaded = Load(
        game,
        (std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples" / "sample-game.gam").string());
    EXPECT_TRUE(loaded) << loaded.reason;
    return game;
}

std::string Written(const PreparedReport& report, bool html) {
    std::string out;
    ExportMode mode;
    mode.html = html;
    report.exported.writer(out, mode);
    return out;
}

TEST(PreparedReport, ItsExportOutlivesTheGame) {
    for (const GameReportKind kind : {GameReportKind::kGameSummary, GameReportKind::kScoringSummary,
                                      GameReportKind::kDriveSummary, GameReportKind::kPlayByPlay}) {
        auto game = std::make_unique<Game>(SampleGame());
        const PreparedReport report = MakeGameReport(kind, *game, LeagueOptions{});
        const std::string whileThere = Written(report, true);
        game.reset();
        EXPECT_GT(whileThere.size(), 200u) << static_cast<int>(kind);
        EXPECT_EQ(Written(report, true), whileThere) << static_cast<int>(kind);
    }
}

TEST(PreparedReport, StatisticsExportsOutliveWhatTheyCounted) {
    const Game game = SampleGame();
    auto stat = std::make_unique<Stat>();
    stat->teamName.Set(game.header.homeName.str());
    stat->Compute(game, LeagueOptions{});
    auto versus = std::make_unique<TeamStat>();
    ComputeTeamVersusOpponents(*versus, *stat, game, Period::WholeGame(), LeagueOptions{});
    const PreparedReport individual = MakeIndividualStatsReport(*stat, std::nullopt, {}, true);
    const PreparedReport team =
        MakeTeamStatsReport(stat->teamName.view(), *versus, Period::WholeGame(), {}, true);
    const std::string players = Written(individual, true);
    const std::string figures = Written(team, true);
    stat.reset();
    versus.reset();
    EXPECT_GT(players.size(), 200u);
    EXPECT_NE(figures.find(game.header.homeName.str()), std::string::npos);
    EXPECT_EQ(Written(individual, true), players);
    EXPECT_EQ(Written(team, true), figures);
}

TEST(PreparedReport, TheSummarysPeriodReachesEveryPart) {
    const Game game = SampleGame();
    const PreparedReport whole =
        MakeGameReport(GameReportKind::kGameSummary, game, LeagueOptions{});
    const PreparedReport half =
        MakeGameReport(GameReportKind::kGameSummary, game, LeagueOptions{}, Period::SecondHalf());
    const auto& wholeFigures = std::get<FiguresPrintout>(whole.printout);
    const auto& halfFigures = std::get<FiguresPrintout>(half.printout);
    EXPECT_EQ(halfFigures.left, ComputeTeamFigures(game, true, Period::SecondHalf(), {}));
    EXPECT_NE(halfFigures.left, wholeFigures.left);
    EXPECT_NE(Written(half, false), Written(whole, false));
    const auto named = [](const ReportData& data) {
        for (const auto& [name, text] : data.about) {
            if (name == "period") {
                return text;
            }
        }
        return std::string("none");
    };
    EXPECT_EQ(named(half.exported.data), "2nd Half");
    EXPECT_EQ(named(whole.exported.data), "none");
}

}  // namespace
}  // namespace tally
