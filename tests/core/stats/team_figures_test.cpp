// A team's figures against its opponents over a period: attempts, sacks by the
// rule set, downs, penalties, returns and fumbles on kicks.
#include "core/stats/team_figures.h"

#include <gtest/gtest.h>

#include "core/model/codes.h"
#include "core/stats/team_figure_rows.h"
#include "core/stats/team_versus_opponents.h"
#include "game_builder.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::GameBuilder;
using testing::kHome;
using testing::kVisitor;

// Checks the figures ComputeTeamFigures draws from the plays of a period for one side, often
// looking at the same plays from both sides. For a season, games are added with AddTeamFigures,
// and FinishTeamFigures must come last, because averages and the possession text are worked out
// from the sums. ComputeTeamVersusOpponents does this over the files listed in a Stat, with one
// set of figures for the team and one for its opponents. Quarters and downs count from 0.
const LeagueOptions kOutdoor;

// The flag picks the side whose figures are wanted: true for home, false for the visitor in the
// function below.
TeamFigures Home(GameBuilder& g, Period period = Period::WholeGame()) {
    return ComputeTeamFigures(g.game(), true, period, kOutdoor);
}
TeamFigures Visitor(GameBuilder& g, Period period = Period::WholeGame()) {
    return ComputeTeamFigures(g.game(), false, period, kOutdoor);
}

TEST(TeamFigures, PeriodWithoutPlaysIsCleared) {
    GameBuilder empty;
    // An empty period equals default figures in every field, so the possession text must start out
    // as 0:00 too.
    EXPECT_EQ(Home(empty), TeamFigures{});
    EXPECT_EQ(Home(empty).possessionText.view(), "0:00");

    GameBuilder firstHalfOnly;
    firstHalfOnly.Add(play_type::kRush, kHome).FromOwn(20).ToOwn(30).FirstDown();
    EXPECT_EQ(Home(firstHalfOnly, Period::SecondHalf()), TeamFigures{});
    // Quarter 1 is the second quarter, and the only play is in the first.
    EXPECT_EQ(Home(firstHalfOnly, Period::Quarter(1)), TeamFigures{});
}

TEST(TeamFigures, EveryPlayOfThePeriodCountsTheGamesLastIncluded) {
    GameBuilder single;
    single.Add(play_type::kRush, kHome).FromOpp(25).ToOpp(0).Score(score_type::kTouchdown);
    const TeamFigures one = Home(single);
    EXPECT_EQ(one.points, 6);
    EXPECT_EQ(one.rushYards, 25);
    EXPECT_EQ(one.touchdownsRush, 1);

    // The second half's only play is the last play of the game.
    GameBuilder g;
    g.Add(play_type::kRush, kHome).FromOwn(20).ToOwn(30);
    // Quarter 2 is the third quarter, so this play opens the second half.
    g.Quarter(2).Add(play_type::kPass, kHome).Pass(pass_result::kCompletion).FromOwn(30).ToOwn(45);
    const TeamFigures second = Home(g, Period::SecondHalf());
    EXPECT_EQ(second.passYards, 15);
    EXPECT_EQ(second.totalPlays, 1);
    // 10 yards rushing and 15 passing.
    EXPECT_EQ(Home(g).totalYards, 25);
}

TEST(TeamFigures, PassingCountsSacksAndInterceptionsAsAttempts) {
    GameBuilder g;
    g.Add(play_type::kPass, kHome).Pass(pass_result::kSack).FromOwn(30).ToOwn(22);
    g.Add(play_type::kPass, kHome)
        .Pass(pass_result::kInterception)
        .Turnover(turnover_type::kInterception);
    g.Add(play_type::kRush, kVisitor).FromOwn(20).ToOwn(20);
    const TeamFigures passing = Home(g);
    // With default options a sack is a passing attempt, and so is the interception.
    EXPECT_EQ(passing.passAttempts, 2);
    EXPECT_EQ(passing.totalPlays, 2);
    // The 8 yards lost in the sack are not taken off the passing or the total yards. They show up
    // as the visitor's sack yards instead.
    EXPECT_EQ(passing.totalYards, 0);
    EXPECT_EQ(passing.passYards, 0);
    EXPECT_EQ(passing.interceptions, 1);
    EXPECT_EQ(passing.turnovers, 1);
    const TeamFigures defence = Visitor(g);
    EXPECT_EQ(defence.sacks, 1);
    EXPECT_EQ(defence.sackYards, 8);
}

// A sack of 8 yards and a 5-yard completion in each rule set's team figures:
// the rushing of college and high-school figures is the sum of the rushers
// (the passer's loss included), professional passing is net of the sack.
TEST(TeamFigures, SacksCountAsTheRuleSetSays) {
    GameBuilder g;
    g.Add(play_type::kPass, kHome).Pass(pass_result::kSack).FromOwn(30).ToOwn(22);
    g.Add(play_type::kPass, kHome).Pass(pass_result::kCompletion).FromOwn(22).ToOwn(27);
    struct Case {
        RuleSet rules;
        std::int32_t rushAttempts, rushYards, passAttempts, passYards;
    };
    // Columns are rush attempts, rush yards, pass attempts and pass yards. The professional row
    // has the completion as its one attempt and 5 - 8 = -3 yards.
    const Case cases[] = {
        {RuleSet::kClassic, 0, 0, 2, 5},
        {RuleSet::kHighSchool, 1, -8, 1, 5},
        {RuleSet::kCollege, 1, -8, 1, 5},
        {RuleSet::kProfessional, 0, 0, 1, -3},
    };
    for (const Case& c : cases) {
        LeagueOptions options;
        options.ApplyRuleSet(c.rules);
        const TeamFigures f = ComputeTeamFigures(g.game(), true, Period::WholeGame(), options);
        SCOPED_TRACE(std::string(RuleSetWord(c.rules)));
        EXPECT_EQ(f.rushAttempts, c.rushAttempts);
        EXPECT_EQ(f.rushYards, c.rushYards);
        EXPECT_EQ(f.passAttempts, c.passAttempts);
        EXPECT_EQ(f.passYards, c.passYards);
        // The sack stays a play under every rule set, even the professional one, where it is
        // neither a rushing nor a passing attempt.
        EXPECT_EQ(f.totalPlays, 2);
        // The classic rules leave the sack out of the yards; the others give 5 - 8 = -3, whether
        // rushing or passing bears the loss.
        EXPECT_EQ(f.totalYards, c.rules == RuleSet::kClassic ? 5 : -3);
        EXPECT_EQ(ComputeTeamFigures(g.game(), false, Period::WholeGame(), options).sackYards, 8);
    }
}

TEST(TeamFigures, DownsPenaltiesAndReturns) {
    GameBuilder g;
    // Down 2 is the third down, made here with a first down by rushing. The incompletion on down 3
    // is then a fourth down that failed.
    g.Add(play_type::kRush, kHome).Down(2).FromOwn(20).ToOwn(26).FirstDown();
    g.Add(play_type::kPass, kHome).Down(3).Pass(pass_result::kIncompletion);
    g.Add(play_type::kOffensivePenalty, kHome).FromOwn(26).ToOwn(16);
    // The 2 marks a first down by penalty. The 15 yards are charged to the visitor, though the
    // play is listed under home.
    g.Add(play_type::kDefensivePenalty, kHome).FromOwn(16).ToOwn(31).FirstDown(2);
    g.Add(play_type::kPunt, kHome).FromOwn(31).KickToOpp(30).ToOpp(35).Kick(kick_result::kRunback);
    g.Add(play_type::kPunt, kVisitor)
        .FromOwn(35)
        .KickToOpp(10)
        .ToOwn(0)
        .Kick(kick_result::kRunback)
        .Score(score_type::kTouchdownOnRunback);
    const TeamFigures home = Home(g);
    EXPECT_EQ(home.thirdDownMade, 1);
    EXPECT_EQ(home.thirdDownAttempts, 1);
    EXPECT_FLOAT_EQ(home.thirdDownEfficiency, 100.0f);
    EXPECT_EQ(home.fourthDownAttempts, 1);
    EXPECT_EQ(home.fourthDownMade, 0);
    EXPECT_EQ(home.firstDowns, 2);
    EXPECT_EQ(home.firstDownsRush, 1);
    EXPECT_EQ(home.firstDownsPenalty, 1);
    EXPECT_EQ(home.penalties, 1);  // its own; the defensive one is the visitor's
    EXPECT_EQ(home.penaltyYards, 10);
    EXPECT_EQ(home.punts, 1);
    // From the own 31 to the opponent's 30 is 39 yards. The 5 yards of the return are the
    // visitor's and are not taken off.
    EXPECT_EQ(home.puntYards, 39);
    // The home side ran the visitor's punt back for a touchdown.
    EXPECT_EQ(home.puntReturns, 1);
    // Fielded 10 yards from home's goal line and carried to the visitor's, 90 yards.
    EXPECT_EQ(home.puntReturnYards, 90);
    // A return touchdown counts in the total and in the points, but in neither the rushing nor the
    // passing touchdowns.
    EXPECT_EQ(home.touchdowns, 1);
    EXPECT_EQ(home.touchdownsRush + home.touchdownsPass, 0);
    EXPECT_EQ(home.points, 6);
    const TeamFigures visitor = Visitor(g);
    EXPECT_EQ(visitor.penalties, 1);
    EXPECT_EQ(visitor.penaltyYards, 15);
    EXPECT_EQ(visitor.puntReturns, 1);
    EXPECT_EQ(visitor.puntReturnYards, 5);

    const std::vector<std::string> rows = FormatTeamFigureRows(home);
    ASSERT_EQ(rows.size(), kTeamFigureRowCount);
    // First downs by rushing, passing and penalty. The trailing blanks in some of the rows below
    // belong to the text and are compared as well.
    EXPECT_EQ(rows[2], "1/0/1");
    EXPECT_EQ(rows[3], "1/1/100");
    EXPECT_EQ(rows[4], "0/1/0  ");
    // 6 yards in 2 plays, the rush and the incompletion; kicks and penalties are not among them.
    EXPECT_EQ(rows[5], "6/3.0");
    EXPECT_EQ(rows[12], "1/90/90 ");
    EXPECT_EQ(rows[17], "1/10");
    EXPECT_EQ(TeamFigureRows()[0].gameSummaryLabel, "Total Points");
    EXPECT_EQ(TeamFigureRows()[0].teamStatsLabel, "Points Scored");
    EXPECT_EQ(TeamFigureRows()[22].gameSummaryLabel, "Time Of Possession");
}

TEST(TeamFigures, FumblesOnKicksBelongToTheReceivingSide) {
    GameBuilder g;
    // The visitor's returner fumbles the home punt away.
    g.Add(play_type::kPunt, kHome)
        .Kick(kick_result::kRunback)
        .Fumble(fumble_type::kLost)
        .Turnover(turnover_type::kFumble);
    // The home rusher fumbles and keeps the ball.
    g.Add(play_type::kRush, kHome).Fumble(fumble_type::kRetained);
    const TeamFigures home = Home(g);
    // The rusher's own fumble. The one on the home punt is not charged to the kicking side,
    // although it is a home play.
    EXPECT_EQ(home.fumbles, 1);
    EXPECT_EQ(home.fumblesLost, 0);
    EXPECT_EQ(home.turnovers, 0);
    const TeamFigures visitor = Visitor(g);
    EXPECT_EQ(visitor.fumbles, 1);
    EXPECT_EQ(visitor.fumblesLost, 1);
    EXPECT_EQ(visitor.turnovers, 1);
}

TEST(TeamFigures, OvertimePointsCountInTheWholeGameOnly) {
    GameBuilder g;
    g.Quarter(3).Add(play_type::kRush, kHome).FromOpp(5).ToOpp(0).Score(score_type::kTouchdown);
    g.Quarter(4)
        .Add(play_type::kFieldGoal, kHome)
        .Kick(kick_result::kGood)
        .Score(score_type::kFieldGoal);
    g.Quarter(5)
        .Add(play_type::kFieldGoal, kHome)
        .Kick(kick_result::kGood)
        .Score(score_type::kFieldGoal);
    // A touchdown and two overtime field goals: 6 + 3 + 3.
    EXPECT_EQ(Home(g).points, 12);
    EXPECT_EQ(Home(g).fieldGoalsMade, 2);
    // The second half ends with the fourth quarter, so both overtime kicks drop out and the
    // touchdown's 6 points remain.
    EXPECT_EQ(Home(g, Period::SecondHalf()).points, 6);
    EXPECT_EQ(Home(g, Period::SecondHalf()).fieldGoalAttempts, 0);
    EXPECT_EQ(Home(g, Period::Quarter(3)).points, 6);
}

TEST(TeamFigures, PossessionRunsBetweenTheClocksOfTheChanges) {
    GameBuilder g;
    // A kick off gives the ball to the other side, so home's time starts at this 15:00 and not at
    // its first play at 13:00.
    g.Add(play_type::kKickOff, kVisitor).Clock(15, 0);
    g.Add(play_type::kRush, kHome).Clock(13, 0);
    g.Add(play_type::kRush, kHome).Clock(10, 30);
    g.Add(play_type::kRush, kVisitor).Clock(9, 0);
    g.Add(play_type::kRush, kVisitor).Clock(2, 0);
    // The clock starts again at 15:00 in a new quarter, so possession has to be added up quarter
    // by quarter.
    g.Quarter(1).Add(play_type::kRush, kVisitor).Clock(14, 0);
    // The last play, whose own clock of 12:00 is not used: home is credited from 14:00. The two
    // sides' times then fill the half, 18:30 + 11:30 = 30:00.
    g.Add(play_type::kRush, kHome).Clock(12, 0);
    // Home gains the ball at 15:00 and loses it after its 10:30 play.
    EXPECT_EQ(Home(g, Period::Quarter(0)).possessionText.view(), "4:30");
    // The visitor holds from 10:30 to the end of the first quarter.
    EXPECT_EQ(Visitor(g, Period::Quarter(0)).possessionText.view(), "10:30");
    // Over the half, the side with the ball at the game's last play is credited
    // from the clock before it to the end of that quarter: 14:00 more for home.
    EXPECT_EQ(Home(g, Period::FirstHalf()).possessionText.view(), "18:30");
    // The visitor: 10:30 to the end of the first quarter, then 15:00 to 14:00.
    EXPECT_EQ(Visitor(g, Period::FirstHalf()).possessionText.view(), "11:30");
}

TEST(TeamFigures, SumsCarrySecondsIntoMinutes) {
    TeamFigures total;
    for (auto [minutes, seconds] : {std::pair{20, 40}, std::pair{25, 30}, std::pair{30, 50}}) {
        TeamFigures game;
        game.possessionMinutes = minutes;
        game.possessionSeconds = seconds;
        game.rushYards = 10;
        game.yardsPerRush = 99;  // averages are recomputed, not summed
        AddTeamFigures(total, game);
    }
    EXPECT_EQ(total.possessionMinutes, 77);
    // The seconds are 40 + 30 + 50 = 120, which carry 2 minutes: 75 + 2 = 77.
    EXPECT_EQ(total.possessionSeconds, 0);
    EXPECT_EQ(total.rushYards, 30);
    // Adding leaves the average alone: neither the 99 of the games nor a new value appears before
    // the figures are finished.
    EXPECT_FLOAT_EQ(total.yardsPerRush, 0);
    FinishTeamFigures(total);
    EXPECT_EQ(total.possessionText.view(), "77:00");

    ClearTeamFigures(total);
    EXPECT_EQ(total, TeamFigures{});
}

TEST(TeamVersusOpponents, AddsTheTeamAndItsOpponentsOverTheGames) {
    testing::TempDir dir;
    Stat stat;
    stat.teamName.Set("Hawks");

    GameBuilder atHome("Hawks", "Owls");
    atHome.Add(play_type::kRush, kHome).FromOwn(20).ToOwn(50).Clock(14, 0);
    atHome.Add(play_type::kRush, kVisitor).FromOwn(20).ToOwn(25).Clock(10, 0);
    GameBuilder away("Larks", "Hawks");
    away.Add(play_type::kRush, kVisitor).FromOwn(20).ToOwn(30).Clock(14, 0);
    away.Add(play_type::kRush, kHome).FromOwn(20).ToOwn(27).Clock(10, 0);
    GameBuilder mislabelled("Hawks", "Owls");  // header says Hawks, team record does not
    mislabelled.game().home.name.Set("Falcons");
    mislabelled.Add(play_type::kRush, kHome).FromOwn(20).ToOwn(70);
    // The third file can be read but has no Hawks team record, so its 50 yards count for neither
    // side. The fourth does not exist.
    stat.gameFiles = {atHome.SaveAs(dir.File("a.gam")), away.SaveAs(dir.File("b.gam")),
                      mislabelled.SaveAs(dir.File("c.gam")), dir.File("gone.gam")};

    TeamStat out;
    const GameReadReport report =
        ComputeTeamVersusOpponents(out, stat, Period::WholeGame(), kOutdoor);
    EXPECT_EQ(report.skipped.size(), 1u);
    // 30 yards at home and 10 away.
    EXPECT_EQ(out.team.rushYards, 40);
    EXPECT_EQ(out.team.rushAttempts, 2);
    EXPECT_FLOAT_EQ(out.team.yardsPerRush, 20.0f);
    // 5 yards by the Owls and 7 by the Larks.
    EXPECT_EQ(out.opponents.rushYards, 12);
    // One minute in each game, from 15:00 to the clock of the Hawks' only play at 14:00.
    EXPECT_EQ(out.team.possessionText.view(), "2:00");

    ComputeTeamVersusOpponents(out, stat, atHome.game(), Period::WholeGame(), kOutdoor);
    // This form takes the game it is given instead of the listed files. It replaces what out held,
    // or the sum would be 70.
    EXPECT_EQ(out.team.rushYards, 30);
    EXPECT_EQ(out.opponents.rushYards, 5);
}

}  // namespace
}  // namespace tally
