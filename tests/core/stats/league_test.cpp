// Standings and every team's statistics over a set of game files, and team
// names matched without regard to case.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/model/codes.h"
#include "core/stats/season_stats.h"
#include "core/stats/standings.h"
#include "core/stats/team_name_match.h"
#include "game_builder.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::GameBuilder;
using testing::kHome;
using testing::kVisitor;

// A game whose only plays are touchdowns (6 points each) and field goals (3),
// saved as the scorer leaves it in `quarter` (4: the fourth quarter closed).
std::string Game(testing::TempDir& dir, const std::string& file, std::string_view home,
                 std::string_view visitor, int homeTouchdowns, int visitorFieldGoals,
                 std::int32_t quarter = 4) {
    GameBuilder b(home, visitor);
    for (int i = 0; i < homeTouchdowns; ++i) {
        b.Add(play_type::kRush, kHome).Score(score_type::kTouchdown);
    }
    for (int i = 0; i < visitorFieldGoals; ++i) {
        b.Add(play_type::kFieldGoal, kVisitor).Score(score_type::kFieldGoal);
    }
    b.game().quarter = quarter;
    return b.SaveAs(dir.File(file));
}

// The game file holds the quarter the scorer left the game in and each
// play's quarter: past the fourth quarter, or any overtime play, is finished.
TEST(Standings, AGameIsFinishedOncePastTheFourthQuarter) {
    const struct {
        const char* what;
        std::int32_t savedQuarter;
        std::int32_t lastPlayQuarter;  // -1: no plays
        bool finished;
    } cases[] = {
        {"set up, never played", 0, -1, false},
        {"closed but without plays", 4, -1, true},
        {"stopped in the second quarter", 1, 1, false},
        {"in the fourth quarter, not closed", 3, 3, false},
        {"fourth quarter closed", 4, 3, true},
        {"decided in overtime", 4, 4, true},
        {"an overtime play, saved quarter behind", 3, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameBuilder b;
        for (std::int32_t q = 0; q <= c.lastPlayQuarter; ++q) {
            b.Quarter(q).Add(play_type::kRush, kHome);
        }
        b.game().quarter = c.savedQuarter;
        EXPECT_EQ(IsFinished(b.game()), c.finished);
    }
}

TEST(Standings, RecordsPointsAndOrderOverThreeGamesWithATie) {
    testing::TempDir dir;
    const std::vector<std::string> files = {
        Game(dir, "1.gam", "Hawks", "Owls", 1, 2),   // Hawks 6, Owls 6: a tie
        Game(dir, "2.gam", "Owls", "Kites", 2, 1),   // Owls 12, Kites 3
        Game(dir, "3.gam", "Kites", "Hawks", 0, 1),  // Kites 0, Hawks 3
        GameBuilder("Hawks", "Owls").SaveAs(dir.File("unplayed.gam")),
        dir.File("missing.gam"),
        // Kites 12, Owls 0 when the scorer stopped in the second quarter.
        Game(dir, "stopped.gam", "Kites", "Owls", 2, 0, 1),
    };
    const Standings s = ComputeStandings(files, LeagueOptions{});
    ASSERT_EQ(s.report.skipped.size(), 1u);
    EXPECT_EQ(s.report.skipped[0].path, files[4]);
    EXPECT_EQ(s.games.size(), 5u);
    // The unplayed and the stopped game are listed apart and count for nobody.
    ASSERT_EQ(s.unfinished.size(), 2u);
    EXPECT_EQ(s.unfinished[0].home, "Hawks");
    EXPECT_EQ(s.unfinished[1].home, "Kites");
    EXPECT_EQ(s.unfinished[1].homeScore, 12);

    const struct {
        const char* team;
        WonLostTied overall, home, away;
        int pointsFor, pointsAgainst;
        double pct;
    } expected[] = {
        // Owls and Hawks both .750; the Owls' point difference (+9) beats the Hawks' (+3).
        {"Owls", {1, 0, 1}, {1, 0, 0}, {0, 0, 1}, 18, 9, 0.75},
        {"Hawks", {1, 0, 1}, {0, 0, 1}, {1, 0, 0}, 9, 6, 0.75},
        {"Kites", {0, 2, 0}, {0, 1, 0}, {0, 1, 0}, 3, 15, 0.0},
    };
    ASSERT_EQ(s.lines.size(), std::size(expected));
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        const StandingsLine& line = s.lines[i];
        const auto& e = expected[i];
        SCOPED_TRACE(e.team);
        EXPECT_EQ(line.team, e.team);
        EXPECT_EQ(line.overall, e.overall);
        EXPECT_EQ(line.home, e.home);
        EXPECT_EQ(line.away, e.away);
        EXPECT_EQ(line.pointsFor, e.pointsFor);
        EXPECT_EQ(line.pointsAgainst, e.pointsAgainst);
        EXPECT_DOUBLE_EQ(line.winningPercentage(), e.pct);
    }
}

TEST(SeasonStats, OneNumberOnTwoTeamsIsTwoPlayersAndPerGameIsOverTheTeamsGames) {
    testing::TempDir dir;
    const auto game = [&](const std::string& file, std::string_view home, std::string_view visitor,
                          int tackles) {
        GameBuilder b(home, visitor);
        // The visitor runs; number 52 of the home defence tackles each time.
        for (int i = 0; i < tackles; ++i) {
            b.Add(play_type::kRush, kVisitor).Slot(1, "Runner", 30).Slot(2, "Lee Moss", 52);
        }
        return b.SaveAs(dir.File(file));
    };
    const std::vector<std::string> files = {game("1.gam", "Hawks", "Owls", 3),
                                            game("2.gam", "Owls", "Kites", 2),
                                            game("3.gam", "Hawks", "Kites", 1)};
    const SeasonStats season = ComputeSeasonStats(files, LeagueOptions{});
    ASSERT_TRUE(season.report.allRead());
    ASSERT_EQ(season.teams.size(), 3u);
    const struct {
        const char* team;
        int games;
        int tackles;
        float perGame;
    } expected[] = {{"Owls", 2, 2, 1.0f}, {"Hawks", 2, 4, 2.0f}, {"Kites", 2, 0, 0.0f}};
    for (std::size_t i = 0; i < season.teams.size(); ++i) {
        const TeamSeason& t = season.teams[i];
        SCOPED_TRACE(expected[i].team);
        EXPECT_EQ(t.stat.teamName.str(), expected[i].team);
        EXPECT_EQ(t.games, expected[i].games);
        const auto defenders = t.stat.defenders().rows();
        if (expected[i].tackles == 0) {
            EXPECT_TRUE(defenders.empty());
            continue;
        }
        ASSERT_EQ(defenders.size(), 1u);
        EXPECT_EQ(defenders[0].name.str(), "Lee Moss");
        EXPECT_EQ(defenders[0].tackles, expected[i].tackles);
        EXPECT_FLOAT_EQ(defenders[0].tacklesPerGame, expected[i].perGame);
    }
}

TEST(TeamNameMatch, ExactThenTheOneCaseInsensitiveMatch) {
    const std::vector<std::string> teams = {"Brenmoor Ravens", "Kestrel Bay Otters", "OWLS",
                                            "Owls"};
    using S = TeamNameMatch::Status;
    const struct {
        const char* typed;
        S status;
        const char* team;
        std::vector<std::string> candidates;
    } cases[] = {
        {"Brenmoor Ravens", S::kFound, "Brenmoor Ravens", {}},
        {"brenmoor RAVENS", S::kFound, "Brenmoor Ravens", {}},
        {"Owls", S::kFound, "Owls", {}},
        {"owls", S::kAmbiguous, "", {"OWLS", "Owls"}},
        {"Brenmoor", S::kUnknown, "", {}},
        {"", S::kUnknown, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const TeamNameMatch m = MatchTeamName(teams, c.typed);
        EXPECT_EQ(m.status, c.status);
        EXPECT_EQ(m.team, c.team);
        EXPECT_EQ(m.candidates, c.candidates);
    }
}

TEST(FindSortKey, ByIndexOrFoldedListText) {
    const struct {
        std::int32_t category;
        const char* key;
        std::optional<std::int32_t> index;
    } cases[] = {
        {stat_category::kRusher, "Yards Net", 4},
        {stat_category::kRusher, "yards-net", 4},
        {stat_category::kRusher, "YARDS_NET", 4},
        {stat_category::kRusher, "7", 7},
        {stat_category::kRusher, "8", std::nullopt},
        {stat_category::kRusher, "-1", std::nullopt},
        {stat_category::kPasser, "Yards Net", std::nullopt},
        {stat_category::kFieldGoal, "longest", 4},
        {99, "0", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(FindSortKey(c.category, c.key), c.index);
    }
}

}  // namespace
}  // namespace tally
