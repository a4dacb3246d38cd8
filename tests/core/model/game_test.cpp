// Game operations: defaults, the scoring rule, purging deleted plays, renaming players.
#include "core/model/game.h"

#include <gtest/gtest.h>

#include "core/model/codes.h"
#include "sample_records.h"

namespace tally {
namespace {

using testing::SamplePlayer;

Play Scoring(std::int32_t scoreType, bool homeOffense, std::int32_t quarter = 0,
             std::uint8_t spotSide = 1) {
    Play p;
    p.playType = play_type::kRush;
    p.homeHasBall = homeOffense ? 1 : 0;
    p.scoreType = scoreType;
    p.quarter = quarter;
    p.spotBefore.side = spotSide;
    return p;
}

TEST(Game, NewGameDefaults) {
    const Game g = Game::New(GameDate{2026, 22, 12});
    EXPECT_EQ(g.header.site, " ");
    EXPECT_EQ(g.header.backJudge, " ");
    EXPECT_TRUE(g.header.homeName.empty());
    EXPECT_EQ(g.header.gameDate, (GameDate{2026, 22, 12}));
    EXPECT_EQ(g.header.season, 2026);
    EXPECT_EQ(g.header.hour, 12);
    EXPECT_EQ(g.header.minute, 0);
    EXPECT_EQ(g.home.logoPath, "default.bmp");
    EXPECT_EQ(g.visitor.path, "*.tem");
    EXPECT_EQ(g.path, "*.gam");
    EXPECT_EQ(g.isNew, 1);
    EXPECT_EQ(g.playCount(), 0);
    EXPECT_EQ(g.savedSpot, (YardLine{0, 0}));
    EXPECT_EQ(g.conversionPending + g.kickOffPending + g.quarter + g.homeScore, 0);
}

TEST(Game, DefaultPlayIsTheEngineTemplate) {
    const Play p;
    EXPECT_EQ(p.homeHasBall, 1);
    EXPECT_EQ(p.spareFlag, 1);
    EXPECT_EQ(p.spotBefore, (YardLine{0, 1}));
    EXPECT_EQ(p.spotAfter, (YardLine{0, 1}));
    EXPECT_EQ(p.kickSpot, (YardLine{0, 1}));
    for (const Player& slot : p.players) {
        EXPECT_TRUE(slot.IsEmptySlot());
    }
}

TEST(ScoringRule, EachScoreTypeCreditsItsTeam) {
    struct Case {
        std::int32_t scoreType;
        int offensePoints, defensePoints;
    };
    const Case cases[] = {{0, 0, 0}, {1, 6, 0}, {2, 0, 6}, {3, 0, 6}, {4, 3, 0},  {5, 1, 0},
                          {6, 2, 0}, {7, 0, 2}, {8, 0, 2}, {9, 2, 0}, {10, 0, 0}, {-1, 0, 0}};
    const LeagueOptions outdoor;
    for (const Case& c : cases) {
        for (bool homeOffense : {true, false}) {
            Game g = Game::New(GameDate{2026, 1, 1});
            g.AddPlay(Scoring(c.scoreType, homeOffense));
            g.RecomputeScores(outdoor);
            const int offense = homeOffense ? g.homeScore : g.visitorScore;
            const int defense = homeOffense ? g.visitorScore : g.homeScore;
            EXPECT_EQ(offense, c.offensePoints) << "score type " << c.scoreType;
            EXPECT_EQ(defense, c.defensePoints) << "score type " << c.scoreType;
        }
    }
}

TEST(ScoringRule, IndoorFieldGoalFromTheOpponentsHalfIsWorthTwo) {
    Game g = Game::New(GameDate{2026, 1, 1});
    g.AddPlay(Scoring(score_type::kFieldGoal, true, 0, 1));   // home kicks from its own half
    g.AddPlay(Scoring(score_type::kFieldGoal, true, 0, 0));   // from the visitor's half
    g.AddPlay(Scoring(score_type::kFieldGoal, false, 0, 0));  // visitor from its own half
    LeagueOptions options;
    g.RecomputeScores(options);
    EXPECT_EQ(g.homeScore, 6);
    EXPECT_EQ(g.visitorScore, 3);
    options.indoorField = true;  // read when computing, so recorded games change
    g.RecomputeScores(options);
    EXPECT_EQ(g.homeScore, 5);
    EXPECT_EQ(g.visitorScore, 3);
    EXPECT_EQ(g.PointsInQuarter(0, Side::kHome, options), 5);
}

TEST(ScoringRule, PointsInQuarterPoolsOvertime) {
    Game g = Game::New(GameDate{2026, 1, 1});
    const LeagueOptions options;
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(g.PointsInQuarter(q, Side::kHome, options), 0);
    }
    g.AddPlay(Scoring(score_type::kTouchdown, true, 1));
    g.AddPlay(Scoring(score_type::kSafety, true, 1));  // 2 for the visitor
    g.AddPlay(Scoring(score_type::kFieldGoal, false, 4));
    g.AddPlay(Scoring(score_type::kTouchdown, false, 6));
    EXPECT_EQ(g.PointsInQuarter(1, Side::kHome, options), 6);
    EXPECT_EQ(g.PointsInQuarter(1, Side::kVisitor, options), 2);
    EXPECT_EQ(g.PointsInQuarter(0, Side::kHome, options), 0);
    EXPECT_EQ(g.PointsInQuarter(4, Side::kVisitor, options), 9);
    EXPECT_EQ(g.PointsInQuarter(5, Side::kVisitor, options), 9);
    g.RecomputeScores(options);
    EXPECT_EQ(g.homeScore, 6);
    EXPECT_EQ(g.visitorScore, 11);
}

TEST(Game, PurgeDeletedPlays) {
    Game g = Game::New(GameDate{2026, 1, 1});
    EXPECT_FALSE(g.PurgeDeletedPlays()) << "no plays";
    for (int i = 1; i <= 5; ++i) {
        Play p;
        p.playType = play_type::kRush;
        p.toGoBefore = i;
        g.AddPlay(p);
    }
    EXPECT_FALSE(g.PurgeDeletedPlays()) << "none marked";
    EXPECT_EQ(g.playCount(), 5);
    g.plays[1].playType = play_type::kNoPlay;
    g.plays[3].playType = play_type::kNoPlay;
    EXPECT_TRUE(g.PurgeDeletedPlays());
    ASSERT_EQ(g.playCount(), 3);
    EXPECT_EQ(g.plays[0].toGoBefore, 1);
    EXPECT_EQ(g.plays[1].toGoBefore, 3);
    EXPECT_EQ(g.plays[2].toGoBefore, 5);

    Game single = Game::New(GameDate{2026, 1, 1});
    single.AddPlay(Play{});  // a play of type 0 is a deleted one
    EXPECT_TRUE(single.PurgeDeletedPlays());
    EXPECT_EQ(single.playCount(), 0);
    EXPECT_TRUE(single.AddPlay(Scoring(1, true)));
    EXPECT_EQ(single.playCount(), 1);
}

TEST(Game, RenamePlayerInRosterAndEveryPlay) {
    Game g = Game::New(GameDate{2026, 1, 1});
    const Player oldSmith = SamplePlayer("Smith", 22, 3);
    g.home.Add(oldSmith);
    g.home.Add(SamplePlayer("Jones", 5, 1));
    g.visitor.Add(SamplePlayer("Smith", 40, 2));  // same name, other team
    Play first;
    first.players[kRusherSlot] = oldSmith;
    Play last;
    last.players[kTacklerSlot] = g.visitor[0];
    last.players[kPasserSlot] = g.home[1];
    g.AddPlay(first);
    g.AddPlay(last);

    Player newSmith = SamplePlayer("Smythe", 23, 7);
    g.RenamePlayer(oldSmith, newSmith, Side::kHome);

    const Player& renamed = g.home[0];
    EXPECT_EQ(renamed.name, "Smythe");
    EXPECT_EQ(renamed.number, 23);
    EXPECT_EQ(renamed.offensivePosition, newSmith.offensivePosition);
    EXPECT_EQ(renamed.defensivePosition, oldSmith.defensivePosition) << "kept";
    EXPECT_EQ(renamed.starterStatus, oldSmith.starterStatus) << "kept";
    EXPECT_EQ(g.visitor[0].name, "Smith") << "only the named roster";
    EXPECT_EQ(g.plays[0].players[kRusherSlot], newSmith);
    EXPECT_EQ(g.plays[1].players[kTacklerSlot], newSmith) << "plays match by name only";
    EXPECT_EQ(g.plays[1].players[kPasserSlot].name, "Jones");
}

TEST(Game, RenamePlayerWithARosterEntryAsTheOldRecord) {
    Game g = Game::New(GameDate{2026, 1, 1});
    g.home.Add(SamplePlayer("Smith", 22));
    g.home.Add(SamplePlayer("Smith", 23));
    g.RenamePlayer(g.home[0], SamplePlayer("Brown", 9), Side::kHome);
    EXPECT_EQ(g.home[0].name, "Brown");
    EXPECT_EQ(g.home[1].name, "Brown");
}

TEST(Game, CopyTeamIsDeep) {
    Game g = Game::New(GameDate{2026, 1, 1});
    g.visitor = testing::SampleTeam("Bears", 3);
    Team copy;
    g.CopyTeam(Side::kVisitor, copy);
    EXPECT_EQ(copy, g.visitor);
    copy.Add(SamplePlayer("Extra", 1));
    copy.name.Set("Changed");
    EXPECT_EQ(g.visitor.playerCount(), 3);
    EXPECT_EQ(g.visitor.name, "Bears");
}

TEST(FixedText, HoldsAtMostTwentyFourCharacters) {
    NameText t(std::string(24, 'x'));
    EXPECT_EQ(t.view().size(), 24u);
    t.Set(std::string(30, 'y'));
    EXPECT_EQ(t.view(), std::string(24, 'y'));
    EXPECT_EQ(t.bytes()[24], 0);
    char raw[25];
    std::fill(std::begin(raw), std::end(raw), 'z');
    t.SetBytes(raw);
    EXPECT_EQ(t.view().size(), 24u) << "an unterminated field is cut, never overrun";
}

}  // namespace
}  // namespace tally
