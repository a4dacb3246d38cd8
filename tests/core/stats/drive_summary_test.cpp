// The drive summary's lines: what starts and ends a drive, whose drive a score
// or a kick belongs to, and the clock and duration.
#include "core/stats/drive_summary.h"

#include <gtest/gtest.h>

#include "core/model/codes.h"
#include "game_builder.h"

namespace tally {
namespace {

using testing::GameBuilder;
using testing::kHome;
using testing::kVisitor;

// Builds short games play by play with GameBuilder, passes them to ComputeDriveLines and compares
// the lines that come out, field by field or as whole text. The home team is the Hawks and the
// visitors are the Owls. Quarters count from 0, and a play without a clock reads 0:00. The last
// test calls DriveDuration directly with the indexes of two plays. These default options give a
// quarter of 15 minutes.
const LeagueOptions kOutdoor;

std::vector<DriveLine> Lines(GameBuilder& g) {
    return ComputeDriveLines(g.game(), kOutdoor);
}

TEST(DriveLines, GameWithoutPlaysHasNone) {
    GameBuilder g;
    EXPECT_TRUE(Lines(g).empty());
}

TEST(DriveLines, KickOffReturnedForATouchdownIsOnePlayForTheReceivers) {
    GameBuilder g;
    // The side given is the kicking team, so its own 35 is the kicking spot and its own 0 is the
    // goal line the Hawks reach. The line must name the receivers all the same.
    g.Add(play_type::kKickOff, kVisitor)
        .Kick(kick_result::kRunback)
        .Score(score_type::kTouchdownOnRunback)
        .FromOwn(35)
        .KickToOpp(5)
        .ToOwn(0)
        .Clock(14, 45);
    const auto lines = Lines(g);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].team, "Hawks");
    EXPECT_EQ(lines[0].plays, 1);
    EXPECT_EQ(lines[0].yards, 35);  // kicking spot to the end of the play
    EXPECT_EQ(lines[0].result, "TD at 14:45 of 1st Quarter");
    EXPECT_EQ(lines[0].text,
              "Hawks: 1 Plays, 35 Yards, Duration: 0:00, Result: TD at 14:45 of 1st Quarter");
}

TEST(DriveLines, SafetyNamesTheDefenceWithTheOffencesDrive) {
    GameBuilder g;
    g.Add(play_type::kRush, kHome).FromOwn(10).ToOwn(5).Clock(10, 0);
    // Two losses of five yards, from the 10 to the 5 to the goal line, make the -10, and 10:00 to
    // 9:20 makes the 0:40. Only the team's name changes to the defence.
    g.Add(play_type::kRush, kHome).FromOwn(5).ToOwn(0).Score(score_type::kSafety).Clock(9, 20);
    const auto lines = Lines(g);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "Owls: 2 Plays, -10 Yards, Duration: 0:40, Result: Safety at 9:20 of 1st Quarter");
}

TEST(DriveLines, MissedExtraPointIsAMissedFieldGoalOfNoPlays) {
    GameBuilder g;
    g.Add(play_type::kRush, kHome).FromOpp(4).ToOpp(0).Score(score_type::kTouchdown).Clock(7, 5);
    // This try has no clock of its own, so the 7:00 in its result comes from the kick off after
    // it.
    g.Add(play_type::kExtraPoint, kHome).Kick(kick_result::kWideLeft).FromOpp(2).ToOpp(2);
    g.Add(play_type::kKickOff, kHome).Kick(kick_result::kTouchback).Clock(7, 0);
    const auto lines = Lines(g);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].result, "TD at 7:05 of 1st Quarter");
    EXPECT_EQ(lines[1].team, "Hawks");
    EXPECT_EQ(lines[1].plays, 0);
    EXPECT_EQ(lines[1].result, "Missed FG at 7:00 of 1st Quarter");
    EXPECT_EQ(lines[2].result, "End of Game");
}

TEST(DriveLines, FumbleLostOnAKickOffWritesNoLine) {
    GameBuilder g;
    // The receivers lose the ball back to the kicking team, so the Hawks who kicked also run the
    // next play. The kick off ends no drive but still counts as a play of the one that follows.
    g.Add(play_type::kKickOff, kHome)
        .Kick(kick_result::kRunback)
        .Fumble(fumble_type::kLost)
        .Turnover(turnover_type::kFumble);
    g.Add(play_type::kRush, kHome).Fumble(fumble_type::kLost).Turnover(turnover_type::kFumble);
    g.Add(play_type::kRush, kVisitor);
    const auto lines = Lines(g);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].result, "Lost fumble at 0:00 of 1st Quarter");
    EXPECT_EQ(lines[0].plays, 2);  // the kick off and the rush
    EXPECT_EQ(lines[1].result, "End of Game");
}

TEST(DriveLines, ResultClockAndDuration) {
    GameBuilder g;
    // The next drive is timed from this punt at 12:00, not from its own first rush at 11:00, which
    // is why it lasts 3:30 and not 2:30. Its gain of 4 and loss of 2 give the 2 yards.
    g.Add(play_type::kPunt, kVisitor).Clock(12, 0);
    g.Add(play_type::kRush, kHome).FromOwn(20).ToOwn(24).Clock(11, 0);
    g.Add(play_type::kRush, kHome)
        .FromOwn(24)
        .ToOwn(22)
        .Turnover(turnover_type::kOnDowns)
        .Clock(8, 30);
    // A clock beyond the field's limits is held to 30:59.
    g.Add(play_type::kRush, kVisitor)
        .FromOpp(3)
        .ToOpp(0)
        .Score(score_type::kTouchdown)
        .Clock(45, 75);
    const auto lines = Lines(g);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].result, "Punted at 12:00 of 1st Quarter");
    // 12:00 to 8:30 of the first quarter.
    EXPECT_EQ(lines[1].text,
              "Hawks: 2 Plays, 2 Yards, Duration: 3:30, Result: Turnover on downs at 8:30 of 1st "
              "Quarter");
    EXPECT_EQ(lines[2].result, "TD at 30:59 of 1st Quarter");
}

TEST(DriveLines, UnrecordedClocksReadZeroAndKeepTheLastEnd) {
    GameBuilder g;
    g.Add(play_type::kRush, kHome).FromOwn(20).ToOwn(30).Clock(10, 0);
    // No clock is set here or on the touchdown, so the drive's end stays at 10:00, where it began,
    // and its duration is 0:00. The result shows the scoring play's own clock, also 0:00. The
    // yards are 10, 15 and 55, together 80.
    g.Add(play_type::kRush, kHome).FromOwn(30).ToOwn(45);
    g.Add(play_type::kRush, kHome).FromOwn(45).ToOpp(0).Score(score_type::kTouchdown);
    g.Add(play_type::kExtraPoint, kHome).Kick(kick_result::kGood).Score(score_type::kExtraPoint);
    const auto lines = Lines(g);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text,
              "Hawks: 3 Plays, 80 Yards, Duration: 0:00, Result: TD at 0:00 of 1st Quarter");
    // From the start of the quarter (the try's start play has no clock) to the last play.
    EXPECT_EQ(lines[1].text, "Hawks: 0 Plays, 0 Yards, Duration: 15:00, Result: End of Game");
}

TEST(DriveLines, HalfAndOvertimeTexts) {
    GameBuilder g;
    // Quarter 1 is the second quarter, 2 the third and 4 the first overtime. The step from 1 to 2
    // closes the open drive as the end of the half.
    g.Quarter(1).Add(play_type::kRush, kHome).Clock(0, 10);
    g.Quarter(2).Add(play_type::kKickOff, kVisitor).Clock(15, 0);
    g.Quarter(4).Add(play_type::kRush, kHome).FromOpp(1).ToOpp(0).Score(score_type::kTouchdown);
    const auto lines = Lines(g);
    ASSERT_EQ(lines.size(), 2u);  // the second-half kick off ends nothing
    EXPECT_EQ(lines[0].result, "End of Half");
    EXPECT_EQ(lines[0].durationText, "0:00");
    EXPECT_EQ(lines[1].result, "TD at 0:00 of OT1");
}

// The clock runs down, so start minus end is the time used. From 12:00 to 8:30 gives 4 minutes and
// -30 seconds; the seconds become 30 and a minute is taken off, giving 3:30.
TEST(DriveDuration, BorrowsASecondOnlyFromPositiveMinutes) {
    const LeagueOptions tenMinutes{.minutesPerQuarter = 10};
    struct Case {
        int startQuarter, startMinutes, startSeconds;
        int endQuarter, endMinutes, endSeconds;
        LeagueOptions options;
        ClockTime expected;
    };
    const Case cases[] = {
        {0, 12, 0, 0, 8, 30, kOutdoor, {3, 30}},
        {0, 0, 0, 0, 14, 0, kOutdoor, {1, 0}},    // unrecorded start: start of the quarter
        {1, 0, 0, 2, 9, 0, tenMinutes, {11, 0}},  // across the half
        {0, 5, 10, 0, 5, 20, kOutdoor, {0, 50}},  // no minute to borrow from
    };
    for (const Case& c : cases) {
        GameBuilder g;
        g.Quarter(c.startQuarter)
            .Add(play_type::kRush, kHome)
            .Clock(c.startMinutes, c.startSeconds);
        g.Quarter(c.endQuarter).Add(play_type::kRush, kHome).Clock(c.endMinutes, c.endSeconds);
        // The two plays added above have the indexes 0 and 1, and a new builder for each case
        // keeps it that way.
        EXPECT_EQ(DriveDuration(g.game(), 0, 1, c.options), c.expected)
            << c.startMinutes << ":" << c.startSeconds << " to " << c.endMinutes << ":"
            << c.endSeconds;
    }
}

}  // namespace
}  // namespace tally
