// The scoring summary: the score by quarter with overtime pooled, and the
// scoring lines with their tries and drives.
#include "core/stats/scoring_summary.h"

#include <gtest/gtest.h>

#include "core/engine/play_line.h"
#include "core/model/codes.h"
#include "game_builder.h"

namespace tally {
namespace {

using testing::GameBuilder;
using testing::kHome;
using testing::kVisitor;

// Checks the score by quarter and the scoring lines against games put together play by play with
// GameBuilder. Points follow from the score codes set on the plays, and the expected play text is
// composed with the same default options as the result. Quarters count from 0, so 4 and 5 are
// overtime.
const LeagueOptions kOutdoor;

using Cells = std::array<std::string, ScoreByQuarter::kCells>;

TEST(ScoreByQuarter, PeriodsNotReachedShowADash) {
    GameBuilder g;
    // With no plays the first quarter and the total still read 0. The six cells are four quarters,
    // overtime and the total.
    EXPECT_EQ(ComputeScoreByQuarter(g.game(), kOutdoor).home,
              (Cells{"0", "-", "-", "-", "-", "0"}));

    g.Add(play_type::kRush, kHome).Score(score_type::kTouchdown);
    g.Add(play_type::kExtraPoint, kHome).Score(score_type::kExtraPoint);
    g.Add(play_type::kFieldGoal, kVisitor).Score(score_type::kFieldGoal);
    const ScoreByQuarter box = ComputeScoreByQuarter(g.game(), kOutdoor);
    EXPECT_EQ(box.home, (Cells{"7", "-", "-", "-", "-", "7"}));
    EXPECT_EQ(box.visitor, (Cells{"3", "-", "-", "-", "-", "3"}));
}

TEST(ScoreByQuarter, OvertimePeriodsArePooled) {
    GameBuilder g;
    g.Quarter(2).Add(play_type::kRush, kHome).Score(score_type::kTouchdown);
    g.Quarter(4).Add(play_type::kFieldGoal, kVisitor).Score(score_type::kFieldGoal);
    g.Quarter(5).Add(play_type::kFieldGoal, kVisitor).Score(score_type::kFieldGoal);
    const ScoreByQuarter box = ComputeScoreByQuarter(g.game(), kOutdoor);
    // Quarters the game went past show 0 and not a dash. The visitor's two overtime kicks share
    // the fifth cell: 3 + 3 = 6.
    EXPECT_EQ(box.home, (Cells{"0", "0", "6", "0", "0", "6"}));
    EXPECT_EQ(box.visitor, (Cells{"0", "0", "0", "0", "6", "6"}));
}

TEST(ScoringLines, ScoresTriesAndTheirDrives) {
    GameBuilder g;
    g.Add(play_type::kRush, kHome).FromOwn(20).ToOwn(50).Clock(14, 0);
    g.Add(play_type::kHomeTimeOut, kHome);  // not a play of the drive
    // This play sets no clock, so the 12:05 expected below comes from the try. The drive is 30
    // yards to midfield and 50 more here: 80 in 2 plays.
    g.Add(play_type::kPass, kHome)
        .Pass(pass_result::kCompletion)
        .FromOwn(50)
        .ToOpp(0)
        .Score(score_type::kTouchdown);
    g.Add(play_type::kExtraPoint, kHome)
        .Kick(kick_result::kGood)
        .Score(score_type::kExtraPoint)
        .Clock(12, 5);
    // Returned for a touchdown by the visitor, whose try then fails.
    g.Add(play_type::kKickOff, kHome)
        .Kick(kick_result::kRunback)
        .Score(score_type::kTouchdownOnRunback)
        .FromOwn(35)
        .KickToOpp(0)
        .ToOwn(0);
    g.Add(play_type::kExtraPoint, kVisitor).Kick(kick_result::kWideRight);
    g.Add(play_type::kRush, kVisitor).FromOwn(5).ToOwn(0).Score(score_type::kSafety);

    const auto lines = ComputeScoringLines(g.game(), kOutdoor);
    ASSERT_EQ(lines.size(), 5u);
    const auto playLine = [&](std::size_t i) {
        return ComposePlayLine(g.game().plays[i], "Hawks", "Owls", kOutdoor);
    };
    EXPECT_EQ(lines[0].kind, ScoringLine::Kind::kScore);
    EXPECT_EQ(lines[0].playLine, playLine(2));
    EXPECT_EQ(ScoringLineText(lines[0]), "Hawks: 2 Plays, 80 Yards, at 12:05 " + playLine(2))
        << "the clock of the first later play that has one";
    EXPECT_EQ(lines[1].kind, ScoringLine::Kind::kConversion);
    EXPECT_EQ(ScoringLineText(lines[1]), "Hawks: " + playLine(3));
    // The 35 yards run from the kicking spot to the goal line, not from where the ball was caught.
    // No later play has a clock, hence 0:00.
    EXPECT_EQ(ScoringLineText(lines[2]), "Owls: 1 Plays, 35 Yards, at 0:00 " + playLine(4));
    EXPECT_EQ(ScoringLineText(lines[3]), "Owls: " + playLine(5)) << "a failed try keeps the name";
    // The safety is credited to the Hawks, though the play and its 5 lost yards are the Owls'.
    EXPECT_EQ(ScoringLineText(lines[4]), "Hawks: 1 Plays, -5 Yards, at 0:00 " + playLine(6));
}

}  // namespace
}  // namespace tally
