// The individual statistics by category: totals rows, sacks, losses, blocked
// punts, field goal distances and percentages.
#include "core/stats/stat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/model/codes.h"
#include "game_builder.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::GameBuilder;
using testing::kHome;
using testing::kVisitor;

// Checks how Stat turns the plays of a game into rows per player for one team. A test builds a
// game, sets teamName, which decides the side to analyse, and then computes; the same plays credit
// different players when seen from the other side. Rows stand in the order the players are first
// met, and a table of two or more players ends with a totals row, so counts below are often one
// above the number of players. The StatFilesTest cases save their games and let Compute read them
// through gameFiles, which also yields a report of the files skipped.
const LeagueOptions kOutdoor;

// The name has to be set before Compute, which finds the analysed side by it. If both teams had
// the same name, this would give the visitor's figures.
Stat HomeStats(GameBuilder& g, const LeagueOptions& options = kOutdoor) {
    Stat stat;
    stat.teamName.Set(g.game().home.name.view());
    stat.Compute(g.game(), options);
    return stat;
}

// Seen from this side the home team's plays are the opponent's, so they credit the visitor's
// defenders.
Stat VisitorStats(GameBuilder& g) {
    Stat stat;
    stat.teamName.Set(g.game().visitor.name.view());
    stat.Compute(g.game(), kOutdoor);
    return stat;
}

TEST(StatTotals, OnePlayerHasNoTotalsRowTwoPlayersGainOne) {
    GameBuilder g;
    g.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Ann", 22).FromOwn(20).ToOwn(25);
    // HomeStats makes a new Stat for each call, so this early look leaves nothing behind in the
    // figures computed after more plays are added.
    EXPECT_EQ(HomeStats(g).rushers().count(), 1);

    g.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Ann", 22).FromOwn(25).ToOwn(37);
    g.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Bob", 30).FromOwn(37).ToOwn(34);
    g.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Bob", 30).FromOwn(34).ToOwn(34);
    const Stat stat = HomeStats(g);
    // An assertion rather than an expectation: the rows are indexed next, and a missing one must
    // end the test first.
    ASSERT_EQ(stat.rushers().count(), 3);
    const RusherRow& ann = stat.rushers()[0];
    const RusherRow& bob = stat.rushers()[1];
    const RusherRow& total = stat.rushers()[2];
    EXPECT_EQ(ann.name.view(), "Ann");
    // Ann's rushes of 5 and 12 yards.
    EXPECT_EQ(ann.yardsGained, 17);
    EXPECT_EQ(ann.longest, 12);
    // A rush for no gain is an attempt with nothing gained or lost.
    EXPECT_EQ(bob.attempts, 2);
    // A loss goes into a sum of its own and is not taken off the yards gained. Bob has 0 gained
    // and 3 lost, so the net is -3.
    EXPECT_EQ(bob.yardsLost, 3);
    EXPECT_EQ(bob.yardsGained, 0);
    EXPECT_EQ(bob.netYards, -3);
    // The longest rush starts at 0 and a loss does not lower it.
    EXPECT_EQ(bob.longest, 0);
    EXPECT_EQ(total.name.view(), kTeamTotalsName);
    // The totals row has no player behind it and carries -1 where the others have a uniform
    // number.
    EXPECT_EQ(total.number, -1);
    EXPECT_EQ(total.attempts, 4);
    EXPECT_EQ(total.yardsGained, 17);
    EXPECT_EQ(total.yardsLost, 3);
    EXPECT_EQ(total.netYards, 14);
    EXPECT_EQ(total.longest, 12);  // the longest, not a sum
    // Net yards over attempts: 14 / 4 = 3.5.
    EXPECT_FLOAT_EQ(total.average, 3.5f);
}

TEST(StatPassing, SackIsThePassersRushAndTheSackersSack) {
    GameBuilder g;
    g.Add(play_type::kPass, kHome)
        .Pass(pass_result::kSack)
        .Slot(kPasserSlot, "Quinn", 7)
        .Slot(kTacklerSlot, "Sam", 55)
        .FromOwn(30)
        .ToOwn(23);
    // A sack without a tackler and without a loss. It is still a rushing attempt of the passer,
    // but it credits no defender.
    g.Add(play_type::kPass, kHome)
        .Pass(pass_result::kSack)
        .Slot(kPasserSlot, "Quinn", 7)
        .FromOwn(23)
        .ToOwn(23);
    const Stat home = HomeStats(g);
    ASSERT_EQ(home.passers().count(), 1);
    // The passer gets a passing row even when sacks are all he has, but they do not count as
    // passing attempts here.
    EXPECT_EQ(home.passers()[0].attempts, 0);
    ASSERT_EQ(home.rushers().count(), 1);
    EXPECT_EQ(home.rushers()[0].name.view(), "Quinn");
    EXPECT_EQ(home.rushers()[0].attempts, 2);
    // The first sack lost 30 - 23 = 7 yards, the second none.
    EXPECT_EQ(home.rushers()[0].yardsLost, 7);
    EXPECT_EQ(home.rushers()[0].yardsGained, 0);

    const Stat visitor = VisitorStats(g);
    ASSERT_EQ(visitor.defenders().count(), 1);
    // One sack for two sacked passes, because the second names no tackler. The one that does
    // counts both as a sack and as a tackle.
    EXPECT_EQ(visitor.defenders()[0].sacks, 1);
    EXPECT_EQ(visitor.defenders()[0].tackles, 1);
}

TEST(StatPassing, CompletionForALossLowersYardsAndKeepsLongest) {
    GameBuilder g;
    g.Add(play_type::kPass, kHome)
        .Pass(pass_result::kCompletion)
        .Slot(kPasserSlot, "Quinn", 7)
        .Slot(kRusherSlot, "Rita", 81)
        .FromOwn(30)
        .ToOwn(25);
    g.Add(play_type::kPass, kHome)
        .Pass(pass_result::kCompletion)
        .Score(score_type::kTouchdown)
        .Slot(kPasserSlot, "Quinn", 7)
        .Slot(kRusherSlot, "Rita", 81)
        .FromOpp(10)
        .ToOpp(0);
    // An interception is an attempt without yards. It names no receiver, so Rita's figures come
    // from the two completions.
    g.Add(play_type::kPass, kHome).Pass(pass_result::kInterception).Slot(kPasserSlot, "Quinn", 7);
    const Stat stat = HomeStats(g);
    const PasserRow& quinn = stat.passers()[0];
    EXPECT_EQ(quinn.attempts, 3);
    EXPECT_EQ(quinn.completions, 2);
    EXPECT_EQ(quinn.interceptions, 1);
    // The loss of 5 is taken off the gain of 10. Unlike rushing, passing keeps one signed sum.
    EXPECT_EQ(quinn.yards, 5);
    EXPECT_EQ(quinn.longest, 10);
    EXPECT_EQ(quinn.touchdowns, 1);
    EXPECT_FLOAT_EQ(quinn.completionPercentage, 200.0f / 3.0f);
    // Divided by completions and not by attempts: 5 / 2 = 2.5.
    EXPECT_FLOAT_EQ(quinn.yardsPerCompletion, 2.5f);
    // On a pass the rusher slot holds the receiver, so Rita appears in this table.
    const ReceiverRow& rita = stat.receivers()[0];
    EXPECT_EQ(rita.receptions, 2);
    EXPECT_EQ(rita.yards, 5);
    EXPECT_EQ(rita.longest, 10);
    EXPECT_EQ(rita.touchdowns, 1);
}

TEST(StatPunting, BlockedPuntCountsAsAPuntOfNoYards) {
    GameBuilder g;
    g.Add(play_type::kPunt, kHome)
        .Kick(kick_result::kRunback)
        .Slot(kPasserSlot, "Pat", 4)
        .FromOwn(30)
        .KickToOpp(12);  // 58 yards, fielded inside the 20
    // The ball ends 5 yards behind the spot, yet the punt adds 0 yards and not -5.
    g.Add(play_type::kPunt, kHome)
        .Kick(kick_result::kBlockedPunt)
        .Slot(kPasserSlot, "Pat", 4)
        .FromOwn(30)
        .KickToOwn(25);
    // From the opponent's 45 to the goal line is 45 yards, and a touchback keeps them.
    g.Add(play_type::kPunt, kHome)
        .Kick(kick_result::kTouchback)
        .Slot(kPasserSlot, "Pat", 4)
        .FromOpp(45)
        .KickToOpp(0);
    const Stat stat = HomeStats(g);
    const PunterRow& pat = stat.punters()[0];
    EXPECT_EQ(pat.punts, 3);
    EXPECT_EQ(pat.blocked, 1);
    EXPECT_EQ(pat.touchbacks, 1);
    // The 58-yard punt alone: the touchback reached the goal line but does not count as inside the
    // 20.
    EXPECT_EQ(pat.inside20, 1);
    EXPECT_EQ(pat.yards, 58 + 45);
    EXPECT_EQ(pat.longest, 58);
    // The blocked punt stays in the divisor, so 103 yards are shared among 3 punts and not 2.
    EXPECT_FLOAT_EQ(pat.average, (58.0f + 45.0f) / 3.0f);
}

TEST(StatKicking, LongestFieldGoalIsTheKicksDistance) {
    const LeagueOptions indoor{.indoorField = true};
    struct Case {
        bool fromOwnHalf;
        int yard;
        LeagueOptions options;
        int longest;
    };
    // Outdoors 17 yards are added to the distance from the goal line: 25 + 17 = 42. Indoors it is
    // 15, and the field is 50 yards long: from the own 20 there are 30 yards to go, and 30 + 15 =
    // 45.
    const Case cases[] = {
        {false, 25, kOutdoor, 42}, {false, 50, kOutdoor, 67},
        {true, 45, kOutdoor, 72},  // from the kicker's own 45: 55 yards to the goal line
        {false, 10, indoor, 25},   {true, 20, indoor, 45},
    };
    for (const Case& c : cases) {
        // A new game for each case, since a longer kick from an earlier one would hide a wrong
        // distance.
        GameBuilder g;
        auto kick = g.Add(play_type::kFieldGoal, kHome).Kick(kick_result::kGood);
        kick.Slot(kPasserSlot, "Kay", 3);
        // Add returns a handle on the play just added, so the spot can be set in a later
        // statement, here from whichever half the case names.
        c.fromOwnHalf ? kick.FromOwn(c.yard) : kick.FromOpp(c.yard);
        const Stat stat = HomeStats(g, c.options);
        const KickerRow& kay = stat.kickers()[0];
        // The cases share this one check, so the message has to say which of them failed.
        EXPECT_EQ(kay.longestFieldGoal, c.longest) << (c.fromOwnHalf ? "own " : "opp ") << c.yard
                                                   << (c.options.indoorField ? " indoor" : "");
    }
}

TEST(StatKicking, AttemptsBlocksAndPercentages) {
    GameBuilder g;
    g.Add(play_type::kFieldGoal, kHome).Kick(kick_result::kGood).Slot(kPasserSlot, "Kay", 3);
    g.Add(play_type::kFieldGoal, kHome)
        .Kick(kick_result::kBlockedFieldGoal)
        .Slot(kPasserSlot, "Kay", 3);
    g.Add(play_type::kExtraPoint, kHome).Kick(kick_result::kGood).Slot(kPasserSlot, "Kay", 3);
    g.Add(play_type::kExtraPoint, kHome).Kick(kick_result::kWideLeft).Slot(kPasserSlot, "Kay", 3);
    // A blocked try carries the same result code as a blocked field goal. The play type decides
    // which of the two counts goes up.
    g.Add(play_type::kExtraPoint, kHome)
        .Kick(kick_result::kBlockedFieldGoal)
        .Slot(kPasserSlot, "Kay", 3);
    const Stat stat = HomeStats(g);
    const KickerRow& kay = stat.kickers()[0];
    // A blocked kick is an attempt too: one good and one blocked make 2, and the percentage is 50.
    EXPECT_EQ(kay.fieldGoalAttempts, 2);
    EXPECT_EQ(kay.fieldGoalsGood, 1);
    EXPECT_EQ(kay.fieldGoalsBlocked, 1);
    // Good, wide and blocked tries are all attempts: 1 good out of 3.
    EXPECT_EQ(kay.extraPointAttempts, 3);
    EXPECT_EQ(kay.extraPointsGood, 1);
    EXPECT_EQ(kay.extraPointsBlocked, 1);
    EXPECT_FLOAT_EQ(kay.fieldGoalPercentage, 50.0f);
    EXPECT_FLOAT_EQ(kay.extraPointPercentage, 100.0f / 3.0f);
}

TEST(StatDefence, InterceptionsAndBlockedKicksAreCreditedFromTheOpponentsPlays) {
    GameBuilder g;
    // The defensive touchdown on this interception is what gives Ida her one interception
    // touchdown; the next interception has no score.
    g.Add(play_type::kPass, kVisitor)
        .Pass(pass_result::kInterception)
        .Turnover(turnover_type::kInterception)
        .Score(score_type::kDefensiveTouchdown)
        .Slot(kPasserSlot, "Vic", 12)
        .Slot(kInterceptorSlot, "Ida", 24);
    g.Add(play_type::kPass, kVisitor)
        .Pass(pass_result::kInterception)
        .Turnover(turnover_type::kInterception)
        .Slot(kPasserSlot, "Vic", 12)
        .Slot(kInterceptorSlot, "Ida", 24);
    g.Add(play_type::kFieldGoal, kVisitor)
        .Kick(kick_result::kBlockedFieldGoal)
        .Slot(kPasserSlot, "Val", 2)
        .Slot(kTacklerSlot, "Ben", 90);
    g.Add(play_type::kExtraPoint, kVisitor)
        .Kick(kick_result::kBlockedFieldGoal)
        .Slot(kPasserSlot, "Val", 2)
        .Slot(kTacklerSlot, "Ben", 90);
    // Ben is in the tackler slot here as in the two kicks above, but on a blocked punt that slot
    // does not credit him with the block.
    g.Add(play_type::kPunt, kVisitor)
        .Kick(kick_result::kBlockedPunt)
        .Slot(kPasserSlot, "Pip", 5)
        .Slot(kTacklerSlot, "Ben", 90);
    // The analysed team's own plays never credit its defenders with these.
    g.Add(play_type::kPass, kHome)
        .Pass(pass_result::kInterception)
        .Slot(kPasserSlot, "Quinn", 7)
        .Slot(kInterceptorSlot, "Otto", 31);

    const Stat stat = HomeStats(g);
    // Otto is missing from the count: he intercepted a home pass, so he is a player of the
    // opponent.
    ASSERT_EQ(stat.defenders().count(), 3);  // Ida, Ben and the totals
    const DefenderRow& ida = stat.defenders()[0];
    const DefenderRow& ben = stat.defenders()[1];
    const DefenderRow& total = stat.defenders()[2];
    EXPECT_EQ(ida.name.view(), "Ida");
    EXPECT_EQ(ida.interceptions, 2);
    EXPECT_EQ(ida.interceptionTouchdowns, 1);
    // The blocked field goal and the blocked try are added up in this one figure.
    EXPECT_EQ(ben.blockedFieldGoals, 2);
    EXPECT_EQ(ben.blockedPunts, 0);  // no slot names who blocked a punt
    EXPECT_EQ(total.interceptions, 2);
    EXPECT_EQ(total.interceptionTouchdowns, 1);
    EXPECT_EQ(total.blockedFieldGoals, 2);
}

TEST(StatKicks, CoverageIsCreditedOnOwnKicksAndOnlyTheReturnerOnTheOpponents) {
    GameBuilder g;
    // On the analysed team's own kick the tackler and the assistant are its players, while the
    // returner Rex belongs to the opponent and gets no row.
    g.Add(play_type::kKickOff, kHome)
        .Kick(kick_result::kRunback)
        .Slot(kPasserSlot, "Kay", 3)
        .Slot(kRusherSlot, "Rex", 21)
        .Slot(kTacklerSlot, "Tom", 50)
        .Slot(kAssistSlot, "Al", 51)
        .FromOwn(35)
        .KickToOpp(5)
        .ToOpp(30);
    g.Add(play_type::kOnsideKick, kHome)
        .Kick(kick_result::kOnsideSuccessful)
        .Slot(kPasserSlot, "Kay", 3)
        .Slot(kTacklerSlot, "Tom", 50);
    // Spots are given from the kicking side. The ball is fielded on the kicker's opponent's 2 and
    // carried to the kicker's own goal line, 98 yards.
    g.Add(play_type::kKickOff, kVisitor)
        .Kick(kick_result::kRunback)
        .Score(score_type::kTouchdownOnRunback)
        .Slot(kPasserSlot, "Val", 2)
        .Slot(kRusherSlot, "Hal", 20)
        .Slot(kTacklerSlot, "Vince", 40)
        .FromOwn(35)
        .KickToOpp(2)
        .ToOwn(0);
    // This play has no returner and its tackler is the opponent's, so it leaves no trace in the
    // home figures.
    g.Add(play_type::kOnsideKick, kVisitor)
        .Kick(kick_result::kOnsideUnsuccessful)
        .Slot(kPasserSlot, "Val", 2)
        .Slot(kTacklerSlot, "Vince", 40);
    // Fielded on the receiver's 20 and downed on his 12, a return of 12 - 20 = -8 yards.
    g.Add(play_type::kPunt, kVisitor)
        .Kick(kick_result::kRunback)
        .Slot(kPasserSlot, "Pip", 5)
        .Slot(kRusherSlot, "Hal", 20)
        .Slot(kTacklerSlot, "Vince", 40)
        .FromOwn(30)
        .KickToOpp(20)
        .ToOpp(12);

    const Stat stat = HomeStats(g);
    ASSERT_EQ(stat.defenders().count(), 3);
    EXPECT_EQ(stat.defenders()[0].name.view(), "Tom");
    EXPECT_EQ(stat.defenders()[0].tackles, 2);  // the kick off and the onside kick
    EXPECT_EQ(stat.defenders()[1].name.view(), "Al");
    EXPECT_EQ(stat.defenders()[1].assists, 1);
    // Hal alone. With a single returner there is no totals row either.
    ASSERT_EQ(stat.returners().count(), 1);
    const ReturnerRow& hal = stat.returners()[0];
    EXPECT_EQ(hal.kickOffReturns, 1);
    EXPECT_EQ(hal.kickOffReturnYards, 98);  // from his 2 to the far goal line
    EXPECT_EQ(hal.kickOffReturnTouchdowns, 1);
    EXPECT_EQ(hal.puntReturns, 1);
    EXPECT_EQ(hal.puntReturnYards, -8);  // run back toward his own goal
    // The one punt return lost yards, so the longest stays at its starting 0, though the sum and
    // the average go negative.
    EXPECT_EQ(hal.longestPuntReturn, 0);
    EXPECT_FLOAT_EQ(hal.kickOffReturnAverage, 98.0f);
    EXPECT_FLOAT_EQ(hal.puntReturnAverage, -8.0f);
}

TEST(StatDefence, FumbleRecoveries) {
    GameBuilder g;
    // Lost on the analysed team's own rush: nobody of its own recovered.
    g.Add(play_type::kRush, kHome)
        .Fumble(fumble_type::kLost)
        .Turnover(turnover_type::kFumble)
        .Slot(kRusherSlot, "Ann", 22)
        .Slot(kRecoverySlot, "Vera", 44);
    // The opponent's returner lost the analysed team's punt.
    g.Add(play_type::kPunt, kHome)
        .Kick(kick_result::kRunback)
        .Fumble(fumble_type::kLost)
        .Turnover(turnover_type::kFumble)
        .Slot(kPasserSlot, "Pat", 4)
        .Slot(kRecoverySlot, "Rob", 33);
    // The opponent's own rush lost to the analysed team.
    g.Add(play_type::kRush, kVisitor)
        .Fumble(fumble_type::kLost)
        .Turnover(turnover_type::kFumble)
        .Slot(kRecoverySlot, "Rob", 33);
    // The analysed team's blocked field goal: the defence fumbled it back to the kickers.
    g.Add(play_type::kFieldGoal, kHome)
        .Kick(kick_result::kBlockedFieldGoal)
        .Fumble(fumble_type::kLost)
        .Turnover(turnover_type::kFumble)
        .Slot(kRecoverySlot, "Rob", 33);
    // On the opponent's kicks the recoverer is one of the opponent's players.
    g.Add(play_type::kFieldGoal, kVisitor)
        .Kick(kick_result::kBlockedFieldGoal)
        .Fumble(fumble_type::kLost)
        .Turnover(turnover_type::kFumble)
        .Slot(kRecoverySlot, "Vera", 44);
    g.Add(play_type::kOnsideKick, kVisitor)
        .Kick(kick_result::kOnsideSuccessful)
        .Fumble(fumble_type::kLost)
        .Turnover(turnover_type::kFumble)
        .Slot(kRecoverySlot, "Vera", 44);
    const Stat stat = HomeStats(g);
    // Vera recovers three times in these plays and must not get a row, since she is the opponent's
    // player in each of them.
    ASSERT_EQ(stat.defenders().count(), 1);
    EXPECT_EQ(stat.defenders()[0].name.view(), "Rob");
    // Rob's three: the opponent's returner lost a punt, its rusher lost the ball, and its defence
    // lost a field goal it had blocked.
    EXPECT_EQ(stat.defenders()[0].fumbleRecoveries, 3);
}

TEST(StatGames, CurrentGameTacklesPerGameEqualTackles) {
    GameBuilder g;
    for (int i = 0; i < 3; ++i) {
        g.Add(play_type::kRush, kVisitor).Slot(kTacklerSlot, "Tom", 50);
    }
    // A sack also counts as a tackle, so the three rushes and this play make 4 tackles.
    g.Add(play_type::kPass, kVisitor).Pass(pass_result::kSack).Slot(kTacklerSlot, "Tom", 50);
    const Stat stat = HomeStats(g);
    const DefenderRow& tom = stat.defenders()[0];
    EXPECT_EQ(tom.tackles, 4);
    // A game handed to Compute directly counts as one game, so the divisor is 1.
    EXPECT_FLOAT_EQ(tom.tacklesPerGame, 4.0f);
    EXPECT_FLOAT_EQ(tom.sacksPerGame, 1.0f);
}

TEST(StatGames, ComputingAgainNeverDoublesRowsAndResetForgetsFiles) {
    GameBuilder g;
    g.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Ann", 22).FromOwn(20).ToOwn(25);
    g.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Bob", 30).FromOwn(25).ToOwn(30);
    Stat stat;
    stat.teamName.Set("Hawks");
    // Put in the list so that Reset has something to forget. The figures come from the game passed
    // to Compute.
    stat.gameFiles.push_back("somewhere.gam");
    stat.Compute(g.game(), kOutdoor);
    // Compute has to empty the tables before it counts. Otherwise the two attempts would become 4
    // in the totals row.
    stat.Compute(g.game(), kOutdoor);
    ASSERT_EQ(stat.rushers().count(), 3);
    EXPECT_EQ(stat.rushers()[2].attempts, 2);

    // Clears the rows and the list of games but keeps the team name, so the same team can be
    // computed again with other files.
    stat.Reset();
    EXPECT_EQ(stat.rushers().count(), 0);
    EXPECT_EQ(stat.gameCount(), 0);
    EXPECT_EQ(stat.teamName, "Hawks");
}

// Gives each test its own directory for saved games, as GoogleTest makes a new fixture object for
// every test.
class StatFilesTest : public ::testing::Test {
  protected:
    // Gives a path in the directory without creating the file, so a path that was never saved to
    // stands for a missing game.
    std::string Path(const std::string& name) const { return dir_.File(name); }
    // The files are read when Compute runs, after the builders may be gone, so the directory has
    // to last as long as the test.
    testing::TempDir dir_;
};

TEST_F(StatFilesTest, PerGameFiguresDivideByTheTeamsOwnGames) {
    Stat stat;
    stat.teamName.Set("Hawks");
    // Hawks at home, Hawks away, and a game the Hawks did not play.
    for (auto [home, visitor] :
         {std::pair{"Hawks", "Owls"}, std::pair{"Owls", "Hawks"}, std::pair{"Owls", "Larks"}}) {
        GameBuilder g(home, visitor);
        // The side that rushes against the Hawks. In the game without them it is the home side,
        // and those tackles must not be counted.
        const Side opponent = std::string_view(home) == "Hawks" ? kVisitor : kHome;
        // Even rounds go to Ty with number 50, odd ones to Tom with 51, which is 3 tackles each
        // per game.
        for (int i = 0; i < 6; ++i) {
            g.Add(play_type::kRush, opponent).Slot(kTacklerSlot, i % 2 ? "Tom" : "Ty", 50 + i % 2);
        }
        stat.gameFiles.push_back(g.SaveAs(Path(std::string(home) + "-" + visitor + ".gam")));
    }
    // Listed but never saved, so it has to turn up in the report.
    stat.gameFiles.push_back(Path("missing.gam"));

    const GameReadReport report = stat.Compute(kOutdoor);
    // The Owls' game with the Larks can be read, so it is not reported even though it adds
    // nothing.
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_EQ(report.skipped[0].path, Path("missing.gam"));
    EXPECT_EQ(report.skipped[0].result.status, FileStatus::kCannotOpen);

    ASSERT_EQ(stat.defenders().count(), 3);
    const DefenderRow& total = stat.defenders()[2];
    // Two Hawks games of 6 tackles. Counting the third game as well would give 18.
    EXPECT_EQ(total.tackles, 12);
    // Four files listed, two of them Hawks games: neither the Owls' game nor
    // the missing file is a Hawks game.
    EXPECT_FLOAT_EQ(total.tacklesPerGame, 6.0f);
    // Ty has 3 + 3 = 6 tackles in 2 games.
    EXPECT_FLOAT_EQ(stat.defenders()[0].tacklesPerGame, 3.0f);
}

TEST_F(StatFilesTest, DamagedGameAmongManyIsSkippedWholeAndReported) {
    GameBuilder first;
    first.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Ann", 22).FromOwn(20).ToOwn(30);
    GameBuilder damaged;
    // Many plays, so that most of the file is still there after the cut. Counting the plays before
    // the damage would push Ann's attempts far above 2.
    for (int i = 0; i < 40; ++i) {
        damaged.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Ann", 22).FromOwn(20).ToOwn(30);
    }
    const std::string cut = damaged.SaveAs(Path("cut.gam"));
    // Making the file 2000 bytes shorter cuts off its end.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 2000);

    Stat stat;
    stat.teamName.Set("Hawks");
    // The damaged file stands between two good ones, which shows that reading goes on after it.
    stat.gameFiles = {first.SaveAs(Path("first.gam")), cut, first.SaveAs(Path("third.gam"))};
    const GameReadReport report = stat.Compute(kOutdoor);
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_EQ(report.skipped[0].path, cut);
    EXPECT_EQ(report.skipped[0].result.status, FileStatus::kDamaged);
    ASSERT_EQ(stat.rushers().count(), 1);
    // One rush from the first file and one from the third; nothing from the damaged one.
    EXPECT_EQ(stat.rushers()[0].attempts, 2);
}

TEST_F(StatFilesTest, RowsAreKeyedByNameAcrossGames) {
    GameBuilder one;
    one.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Ann", 22).FromOwn(20).ToOwn(30);
    GameBuilder two;
    two.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Ann", 23).FromOwn(20).ToOwn(25);
    two.Add(play_type::kRush, kHome).Slot(kRusherSlot, "ann", 22).FromOwn(20).ToOwn(21);
    Stat stat;
    stat.teamName.Set("Hawks");
    stat.gameFiles = {one.SaveAs(Path("one.gam")), two.SaveAs(Path("two.gam"))};
    stat.Compute(kOutdoor);
    // Ann, ann and the totals. The number plays no part in matching, but the case of the letters
    // does.
    ASSERT_EQ(stat.rushers().count(), 3);
    EXPECT_EQ(stat.rushers()[0].name.view(), "Ann");
    EXPECT_EQ(stat.rushers()[0].number, 22);  // from the first slot seen
    // 10 yards in the first game and 5 in the second, added up although her number changed from 22
    // to 23.
    EXPECT_EQ(stat.rushers()[0].yardsGained, 15);
    EXPECT_EQ(stat.rushers()[1].name.view(), "ann");
}

TEST(StatGames, AnalysedSideComesFromTheTeamRecordsVisitorFirst) {
    GameBuilder same("Hawks", "Hawks");
    same.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Homer", 1);
    same.Add(play_type::kRush, kVisitor).Slot(kRusherSlot, "Vis", 2);
    Stat stat;
    stat.teamName.Set("Hawks");
    stat.Compute(same.game(), kOutdoor);
    // Both team records match, and the visitor's is taken, so Homer's rush is not counted.
    ASSERT_EQ(stat.rushers().count(), 1);
    EXPECT_EQ(stat.rushers()[0].name.view(), "Vis");

    GameBuilder renamed;
    renamed.game().header.homeName.Set("Falcons");  // the header is not looked at
    renamed.Add(play_type::kRush, kHome).Slot(kRusherSlot, "Ann", 22);
    stat.teamName.Set("Falcons");
    // The same Stat is used again, so the empty table also shows that the row from the game before
    // is gone.
    stat.Compute(renamed.game(), kOutdoor);
    EXPECT_EQ(stat.rushers().count(), 0);
}

// Three kickers whose figures order differently under every key.
Stat KickerTable() {
    GameBuilder g;
    // Adds one field goal attempt for the home side. The distance comes out as fromOpp plus 17, as
    // the default options mean an outdoor field.
    const auto kick = [&](const char* name, int number, int result, int fromOpp) {
        g.Add(play_type::kFieldGoal, kHome)
            .Kick(result)
            .Slot(kPasserSlot, name, number)
            .FromOpp(fromOpp);
    };
    kick("Long", 9, kick_result::kGood, 33);  // 50 yards
    kick("Block", 3, kick_result::kBlockedFieldGoal, 10);
    kick("Block", 3, kick_result::kBlockedFieldGoal, 10);
    kick("Block", 3, kick_result::kGood, 13);  // 30 yards
    kick("Mid", 5, kick_result::kGood, 23);    // 40 yards
    kick("Mid", 5, kick_result::kBlockedFieldGoal, 23);
    // The one extra point in the table. It sets Mid apart under key 6, where the other two have 0.
    g.Add(play_type::kExtraPoint, kHome).Kick(kick_result::kGood).Slot(kPasserSlot, "Mid", 5);
    return HomeStats(g);
}

TEST(StatSort, FieldGoalEntriesOrderByTheFigureTheyName) {
    struct Case {
        int key;
        const char* order[3];
    };
    // The uniform number sorts upward and the other keys downward. For key 5, Long made 1 of 1,
    // Mid 1 of 2 and Block 1 of 3.
    const Case cases[] = {
        {0, {"Block", "Mid", "Long"}},  // uniform number ascending
        {1, {"Block", "Mid", "Long"}},  // attempts 3, 2, 1
        {3, {"Block", "Mid", "Long"}},  // "FGs Blocked" 2, 1, 0
        {4, {"Long", "Mid", "Block"}},  // "Longest" 50, 40, 30
        {5, {"Long", "Mid", "Block"}},  // percentage 100, 50, 33
        {6, {"Mid", "Block", "Long"}},  // 1, 0, 0: the tie stays where the exchange left it
    };
    for (const Case& c : cases) {
        // A fresh table for each key. Tied rows end up where the sort leaves them, which depends
        // on the order they started in.
        Stat stat = KickerTable();
        ASSERT_TRUE(stat.Sort(stat_category::kFieldGoal, c.key));
        ASSERT_EQ(stat.kickers().count(), 4);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(stat.kickers()[i].name.view(), c.order[i]) << "key " << c.key << " row " << i;
        }
        // The totals row is kept out of the sort. With 6 attempts it would otherwise come first
        // under key 1.
        EXPECT_EQ(stat.kickers()[3].name.view(), kTeamTotalsName) << "key " << c.key;
    }
}

TEST(StatSort, EveryListedKeySortsAndTheTotalsRowStaysLast) {
    GameBuilder g;
    // The plays in this loop put each name into all the tables: passers, rushers, receivers,
    // punters, kickers, returners and defenders. Three players in a table are enough for a totals
    // row.
    for (const char* name : {"Ann", "Bob", "Cy"}) {
        g.Add(play_type::kRush, kHome).Slot(kRusherSlot, name, static_cast<int>(name[0]));
        g.Add(play_type::kPass, kHome)
            .Pass(pass_result::kCompletion)
            .Slot(kPasserSlot, name, 1)
            .Slot(kRusherSlot, name, 1);
        g.Add(play_type::kPunt, kHome).Slot(kPasserSlot, name, 1);
        g.Add(play_type::kFieldGoal, kHome).Slot(kPasserSlot, name, 1);
        g.Add(play_type::kPunt, kVisitor).Kick(kick_result::kRunback).Slot(kRusherSlot, name, 1);
        g.Add(play_type::kRush, kVisitor).Slot(kTacklerSlot, name, 1);
    }
    Stat stat = HomeStats(g);
    // The tables hold different row types, so the last name has to be fetched by category. The
    // view points into the table and must be used before the next sort moves the rows.
    const auto lastName = [&](int category) -> std::string_view {
        switch (category) {
            case stat_category::kPasser:
                return stat.passers().rows().back().name.view();
            case stat_category::kRusher:
                return stat.rushers().rows().back().name.view();
            case stat_category::kReceiver:
                return stat.receivers().rows().back().name.view();
            case stat_category::kPunter:
                return stat.punters().rows().back().name.view();
            case stat_category::kFieldGoal:
                return stat.kickers().rows().back().name.view();
            case stat_category::kReturns:
                return stat.returners().rows().back().name.view();
            default:
                return stat.defenders().rows().back().name.view();
        }
    };
    for (int category = 0; category < stat_category::kCount; ++category) {
        // The number of keys is taken from the list of names, so a name added there without a
        // working sort makes this test fail.
        const int keys = static_cast<int>(SortKeyNames(category).size());
        ASSERT_GT(keys, 0);
        EXPECT_EQ(SortKeyNames(category)[0], "Uniform Number");
        // The keys are tried one after another on the same table, so each sort starts from the
        // order the previous one left.
        for (int key = 0; key < keys; ++key) {
            EXPECT_TRUE(stat.Sort(category, key)) << category << "/" << key;
            EXPECT_EQ(lastName(category), kTeamTotalsName) << category << "/" << key;
        }
        // Valid keys run from 0 to keys - 1. The values just outside are refused with false.
        EXPECT_FALSE(stat.Sort(category, keys)) << category;
        EXPECT_FALSE(stat.Sort(category, -1)) << category;
    }
    EXPECT_FALSE(stat.Sort(stat_category::kCount, 0));
    // The rusher numbers are the names' first letters: ascending puts Ann first.
    stat.Sort(stat_category::kRusher, 0);
    // The characters of A, B and C ascend, so Ann, Bob and Cy come out in that order.
    EXPECT_EQ(stat.rushers()[0].name.view(), "Ann");
    EXPECT_EQ(stat.rushers()[2].name.view(), "Cy");
}

}  // namespace
}  // namespace tally
