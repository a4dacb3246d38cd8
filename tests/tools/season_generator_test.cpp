// The season generator: every generated game is accepted by the replay and
// agrees with what its log meant, has a realistic length and clock, the season
// holds every kind of play, and a seed always gives the same bytes.
#include "tools/generate/season_generator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "core/model/codes.h"
#include "core/model/game_file.h"
#include "temp_dir.h"
#include "tools/generate/prng.h"

namespace tally {
namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class GeneratedSeasonTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<testing::TempDir>();
        SeasonOptions options;
        options.games = 60;
        options.teams = 4;
        options.seed = 11;
        season_ = std::make_unique<GeneratedSeason>(GenerateSeason(options, dir_->path()));
        games_ = std::make_unique<std::vector<Game>>();
        for (const std::string& path : season_->gameFiles) {
            Game game;
            EXPECT_TRUE(Load(game, path)) << path;
            games_->push_back(std::move(game));
        }
    }
    static void TearDownTestSuite() {
        games_.reset();
        season_.reset();
        dir_.reset();
    }

    static std::unique_ptr<testing::TempDir> dir_;
    static std::unique_ptr<GeneratedSeason> season_;
    static std::unique_ptr<std::vector<Game>> games_;
};

std::unique_ptr<testing::TempDir> GeneratedSeasonTest::dir_;
std::unique_ptr<GeneratedSeason> GeneratedSeasonTest::season_;
std::unique_ptr<std::vector<Game>> GeneratedSeasonTest::games_;

TEST_F(GeneratedSeasonTest, EveryGameIsReplayedSavedAndOfRealisticLength) {
    ASSERT_TRUE(season_->ok) << season_->error;
    EXPECT_EQ(season_->teamFiles.size(), 4u);
    ASSERT_EQ(games_->size(), 60u);
    for (const Game& game : *games_) {
        EXPECT_GE(game.playCount(), 140) << game.path;
        EXPECT_LE(game.playCount(), 190) << game.path;
        EXPECT_NE(game.home.name, game.visitor.name) << game.path;
        EXPECT_GE(game.home.playerCount(), 45);
        EXPECT_FALSE(game.home.starterQuarterback.empty());
    }
}

TEST_F(GeneratedSeasonTest, EachTeamPlaysOnceADateAtHomeAndAway) {
    std::set<std::tuple<int, int, int, std::string>> played;  // date and team
    std::map<std::string, std::pair<int, int>> homeAndAway;
    for (const Game& game : *games_) {
        const GameDate& d = game.header.gameDate;
        for (const Team* team : {&game.home, &game.visitor}) {
            EXPECT_TRUE(played.insert({d.year, d.month, d.day, team->name.str()}).second)
                << team->name.str() << " plays twice on " << int{d.month} << "/" << int{d.day};
        }
        ++homeAndAway[game.home.name.str()].first;
        ++homeAndAway[game.visitor.name.str()].second;
    }
    ASSERT_EQ(homeAndAway.size(), 4u);
    for (const auto& [team, games] : homeAndAway) {
        EXPECT_EQ(games.first, 15) << team;  // 60 games of 4 teams: 30 each, half at home
        EXPECT_EQ(games.second, 15) << team;
    }
}

TEST_F(GeneratedSeasonTest, TheSeasonHoldsEveryKindOfPlay) {
    using Test = std::function<bool(const Play&)>;
    const struct {
        const char* kind;
        Test test;
    } kinds[] = {
        {"rush", [](const Play& p) { return p.playType == play_type::kRush; }},
        {"completion", [](const Play& p) { return p.passResult == pass_result::kCompletion; }},
        {"incompletion", [](const Play& p) { return p.passResult == pass_result::kIncompletion; }},
        {"sack", [](const Play& p) { return p.passResult == pass_result::kSack; }},
        {"interception",
         [](const Play& p) { return p.turnoverType == turnover_type::kInterception; }},
        {"lost fumble", [](const Play& p) { return p.fumbleType == fumble_type::kLost; }},
        {"retained fumble", [](const Play& p) { return p.fumbleType == fumble_type::kRetained; }},
        {"turnover on downs",
         [](const Play& p) { return p.turnoverType == turnover_type::kOnDowns; }},
        {"punt returned",
         [](const Play& p) {
             return p.playType == play_type::kPunt && p.kickResult == kick_result::kRunback;
         }},
        {"punt fair catch",
         [](const Play& p) {
             return p.playType == play_type::kPunt && p.kickResult == kick_result::kFairCatch;
         }},
        {"punt downed",
         [](const Play& p) { return p.kickResult == kick_result::kDownedByKickingTeam; }},
        {"kick off returned",
         [](const Play& p) {
             return p.playType == play_type::kKickOff && p.kickResult == kick_result::kRunback;
         }},
        {"touchback", [](const Play& p) { return p.kickResult == kick_result::kTouchback; }},
        {"field goal good", [](const Play& p) { return p.scoreType == score_type::kFieldGoal; }},
        {"field goal missed",
         [](const Play& p) {
             return p.playType == play_type::kFieldGoal && p.kickResult != kick_result::kGood;
         }},
        {"touchdown", [](const Play& p) { return p.scoreType == score_type::kTouchdown; }},
        {"extra point good", [](const Play& p) { return p.scoreType == score_type::kExtraPoint; }},
        {"extra point missed",
         [](const Play& p) {
             return p.playType == play_type::kExtraPoint && p.kickResult != kick_result::kGood;
         }},
        {"two-point try",
         [](const Play& p) {
             return p.playType == play_type::kTwoPointRush ||
                    p.playType == play_type::kTwoPointPass;
         }},
        {"safety", [](const Play& p) { return p.scoreType == score_type::kSafety; }},
        {"offensive penalty",
         [](const Play& p) { return p.playType == play_type::kOffensivePenalty; }},
        {"defensive penalty",
         [](const Play& p) { return p.playType == play_type::kDefensivePenalty; }},
        {"first down by penalty",
         [](const Play& p) { return p.firstDownType == first_down_type::kByPenalty; }},
        {"overtime play", [](const Play& p) { return p.quarter >= 4; }},
        {"onside kick", [](const Play& p) { return p.playType == play_type::kOnsideKick; }},
        {"home time-out", [](const Play& p) { return p.playType == play_type::kHomeTimeOut; }},
        {"visitor time-out",
         [](const Play& p) { return p.playType == play_type::kVisitorTimeOut; }},
    };
    for (const auto& kind : kinds) {
        int count = 0;
        for (const Game& game : *games_) {
            for (const Play& play : game.plays) {
                count += kind.test(play) ? 1 : 0;
            }
        }
        EXPECT_GT(count, 0) << "no " << kind.kind << " in the season";
    }
}

// Kicks, punts, missed field goals and turnovers ask for the clock; within a
// quarter those times only run down.
TEST_F(GeneratedSeasonTest, TheClockIsRecordedAtEveryChangeOfPossessionAndRunsDown) {
    int stamped = 0;
    for (const Game& game : *games_) {
        int quarter = -1;
        int last = 0;
        for (const Play& p : game.plays) {
            const bool handsOver =
                p.playType == play_type::kKickOff || p.playType == play_type::kPunt ||
                (p.playType == play_type::kFieldGoal && p.kickResult != kick_result::kGood) ||
                p.turnoverType != turnover_type::kNone;
            if (!handsOver || p.playType >= play_type::kExtraPoint) {
                continue;
            }
            const int clock = p.clockMinutes * 60 + p.clockSeconds;
            EXPECT_LE(clock, 15 * 60) << game.path;
            if (p.quarter == quarter) {
                EXPECT_LE(clock, last) << game.path << " quarter " << p.quarter;
            }
            quarter = p.quarter;
            last = clock;
            stamped += clock > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(stamped, 60 * 15);
}

// The engine gives the defence first and 10 after a missed field goal and first
// and goal inside the ten; the generator follows it, so no snap after a miss is
// anything else and no distance reaches past the goal.
TEST_F(GeneratedSeasonTest, SnapsAfterAMissedFieldGoalAndNearTheGoalHaveTheRightDistance) {
    int missed = 0;
    for (const Game& game : *games_) {
        bool afterMiss = false;
        for (const Play& p : game.plays) {
            if (p.playType == play_type::kFieldGoal && p.kickResult != kick_result::kGood) {
                afterMiss = true;
                ++missed;
                continue;
            }
            if (p.playType != play_type::kRush && p.playType != play_type::kPass) {
                // A penalty before the first snap changes the distance itself.
                afterMiss = afterMiss && (p.playType == play_type::kHomeTimeOut ||
                                          p.playType == play_type::kVisitorTimeOut);
                continue;
            }
            if (afterMiss) {
                EXPECT_EQ(p.downBefore, 0) << game.path;
                EXPECT_EQ(p.toGoBefore, 10) << game.path;
                afterMiss = false;
            }
            const bool ownHalf = p.spotBefore.side ==
                                 (p.HomeHasBall() ? YardLine::kHomeHalf : YardLine::kVisitorHalf);
            const int toGoal = ownHalf ? 100 - p.spotBefore.yard : p.spotBefore.yard;
            EXPECT_LE(p.toGoBefore, toGoal) << game.path;
        }
    }
    EXPECT_GT(missed, 0);
}

// Team and game files hold the team file's path, so each run writes into the same folder.
TEST(SeasonGeneratorTest, TheSameSeedGivesTheSameFilesAndAnotherSeedOthers) {
    testing::TempDir dir;
    SeasonOptions options;
    options.games = 3;
    options.teams = 3;
    const auto generate = [&](std::uint64_t seed) {
        options.seed = seed;
        const GeneratedSeason season = GenerateSeason(options, dir.path());
        EXPECT_TRUE(season.ok) << season.error;
        std::vector<std::string> files;
        for (const auto* list : {&season.teamFiles, &season.gameFiles}) {
            for (const std::string& path : *list) {
                files.push_back(Bytes(path));
            }
        }
        return files;
    };
    const std::vector<std::string> first = generate(5);
    const std::vector<std::string> again = generate(5);
    const std::vector<std::string> other = generate(6);
    ASSERT_EQ(first.size(), 6u);
    ASSERT_EQ(other.size(), 6u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(first[i] == again[i]) << "file " << i << " differs for the same seed";
        EXPECT_FALSE(first[i] == other[i]) << "file " << i << " is the same for another seed";
    }
}

TEST(SeasonGeneratorTest, AGameInProgressStopsAtTheAskedNumberOfPlays) {
    testing::TempDir dir;
    SeasonOptions options;
    options.games = 0;
    options.teams = 2;
    ASSERT_TRUE(GenerateSeason(options, dir.path()).ok);
    options.shape.tempoPercent = 55;
    options.shape.stopAfterPlays = 250;
    const GeneratedGame game = GenerateGame(dir.path(), "team-01.tem", "team-02.tem", 0, options);
    ASSERT_TRUE(game.ok) << game.error;
    EXPECT_EQ(game.game.playCount(), 250);
    EXPECT_EQ(game.game.homeScore, game.expected.homeScore);
}

TEST(SeasonGeneratorTest, RefusesASeasonOfOneTeam) {
    testing::TempDir dir;
    SeasonOptions options;
    options.teams = 1;
    const GeneratedSeason season = GenerateSeason(options, dir.path());
    EXPECT_FALSE(season.ok);
    EXPECT_TRUE(season.gameFiles.empty());
}

// splitmix64's published first outputs for seed 0: the generator's draws do
// not depend on the compiler or the standard library.
TEST(PrngTest, IsSplitMix64) {
    Prng random(0);
    EXPECT_EQ(random.Next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(random.Next(), 0x6e789e6aa1b965f4ULL);
    Prng dice(42);
    for (int i = 0; i < 1000; ++i) {
        const int d = dice.Between(1, 6);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 6);
    }
}

}  // namespace
}  // namespace tally
