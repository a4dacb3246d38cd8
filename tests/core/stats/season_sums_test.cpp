// Season sums past 32 bits. A play gains at most the length of the field, so
// yards pass 2^31 only after some 21.5 million plays: two runners' 100-yard
// rushes, as many as one game file may hold, that file listed 111 times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/codes.h"
#include "core/stats/stat.h"
#include "core/stats/team_figure_rows.h"
#include "core/stats/team_figures.h"
#include "game_builder.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::GameBuilder;
using testing::kHome;

constexpr long long k32BitMax = 2'147'483'647LL;

TEST(SeasonSums, YardsOfTheIndividualStatisticsPass32Bits) {
    constexpr long long kRushes = 195'000;  // 67 MB: within the size any game file may have
    constexpr long long kListed = 111;
    constexpr long long kYards = kRushes * kListed * 100;
    static_assert(kYards > k32BitMax);

    testing::TempDir dir;
    GameBuilder g;
    g.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Ann", 22).FromOwn(0).ToOpp(0);
    g.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Bob", 23).FromOwn(0).ToOpp(0);
    // Copies of the two, rather than built one by one: the file is what counts.
    const std::vector<Play> two = g.game().plays;
    g.game().plays.resize(kRushes);
    for (std::size_t i = 0; i < g.game().plays.size(); ++i) {
        g.game().plays[i] = two[i % 2];
    }
    const std::string path = g.SaveAs(dir.File("long.gam"));

    Stat stat;
    stat.teamName.Set("Hawks");
    stat.gameFiles = PathList(std::vector<std::string>(kListed, path));
    ASSERT_TRUE(stat.Compute(LeagueOptions{}).allRead());
    ASSERT_EQ(stat.rushers().count(), 3);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(stat.rushers()[i].yardsGained, kYards / 2);
    }
    const RusherRow& total = stat.rushers()[2];
    EXPECT_EQ(total.attempts, kRushes * kListed);
    EXPECT_EQ(total.yardsGained, kYards);
    EXPECT_EQ(total.netYards, kYards);
    EXPECT_FLOAT_EQ(total.average, 100.0f);
}

// The team statistics add each game's figures into the season's: a total
// past 32 bits stays whole, and its averages and text follow it.
TEST(SeasonSums, TeamFiguresAddGamesPast32Bits) {
    TeamFigures game;
    game.rushYards = 1'500'000'000;
    game.rushAttempts = 15'000'000;
    game.totalYards = game.rushYards;
    game.totalPlays = game.rushAttempts;
    game.penaltyYards = 1'200'000'000;
    TeamFigures season;
    ClearTeamFigures(season);
    AddTeamFigures(season, game);
    AddTeamFigures(season, game);
    FinishTeamFigures(season);
    EXPECT_EQ(season.rushYards, 3'000'000'000LL);
    EXPECT_EQ(season.totalYards, 3'000'000'000LL);
    EXPECT_EQ(season.penaltyYards, 2'400'000'000LL);
    EXPECT_FLOAT_EQ(season.yardsPerRush, 100.0f);
    EXPECT_FLOAT_EQ(season.yardsPerPlay, 100.0f);
    EXPECT_EQ(FormatTeamFigureRow(6, season), "3000000000");  // Total Yards Rushing
}

}  // namespace
}  // namespace tally
