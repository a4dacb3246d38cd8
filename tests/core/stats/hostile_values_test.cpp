// Figures over plays whose stored values no valid game holds: extreme spots,
// quarters and clocks give defined figures, and a valid game's are unchanged.
#include <gtest/gtest.h>

#include <limits>

#include "core/model/codes.h"
#include "core/stats/clock_time.h"
#include "core/stats/drive_summary.h"
#include "core/stats/scoring_summary.h"
#include "core/stats/stat.h"
#include "core/stats/team_figures.h"
#include "game_builder.h"

namespace tally {
namespace {

using testing::GameBuilder;
using testing::kHome;
using testing::kVisitor;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
const LeagueOptions kOutdoor;

// Runs every figure over the game, so that the sanitizer build sees them all.
TeamFigures EveryFigure(const Game& game, const LeagueOptions& options = kOutdoor) {
    ComputeDriveLines(game, options);
    ComputeScoringLines(game, options);
    Stat stat;
    stat.teamName = game.header.homeName;
    stat.Compute(game, options);
    ComputeTeamFigures(game, false, Period::WholeGame(), options);
    return ComputeTeamFigures(game, true, Period::WholeGame(), options);
}

TEST(HostileValues, SpotsOffTheFieldCountAsTheGoalLineTheyPassed) {
    struct Case {
        std::int32_t stored, onField;
    };
    for (const Case c : {Case{kMax, 50}, Case{kMin, 0}, Case{51, 50}, Case{-1, 0}}) {
        const auto game = [](std::int32_t yard) {
            GameBuilder g;
            g.Add(play_type::kRush, kHome).FromOwn(20).ToOpp(30);
            g.Add(play_type::kPass, kHome).Pass(pass_result::kCompletion).FromOpp(30).ToOpp(yard);
            g.Add(play_type::kPunt, kVisitor).FromOwn(yard).KickToOpp(yard).ToOpp(40);
            return g.game();
        };
        EXPECT_EQ(EveryFigure(game(c.stored)), EveryFigure(game(c.onField))) << c.stored;
    }
}

TEST(HostileValues, ClockSpansAreHeldInsteadOfWrapping) {
    // The home side held the ball from the start until a play stored in
    // quarter INT_MIN: far more minutes than 32 bits hold, so the span is held.
    GameBuilder g;
    g.Quarter(0).Add(play_type::kRush, kHome).FromOwn(20).ToOwn(25);
    g.Add(play_type::kRush, kHome).FromOwn(25).ToOwn(30).Clock(10, 0);
    g.Add(play_type::kRush, kVisitor).FromOwn(20).ToOwn(25).Clock(9, 0);
    g.game().plays[1].quarter = kMin;
    const LeagueOptions options;
    EXPECT_EQ(RegulationMark(g.game().plays[1], options), (ClockTime{kMax, 0}));
    const TeamFigures home = EveryFigure(g.game());
    EXPECT_EQ(home.possessionMinutes, 60 - kMax + 0);

    const struct {
        ClockTime a, b, sum, difference;
    } cases[] = {
        {{kMax, 30}, {kMax, 40}, {kMax, 10}, {-1, 50}},
        {{kMin, 0}, {kMax, 0}, {-1, 0}, {kMin, 0}},
        {{12, 30}, {2, 40}, {15, 10}, {9, 50}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Add(c.a, c.b), c.sum) << c.a.minutes << " " << c.b.minutes;
        EXPECT_EQ(Subtract(c.a, c.b), c.difference) << c.a.minutes << " " << c.b.minutes;
    }
}

TEST(HostileValues, ExtremeQuartersAndClocksGiveFiguresWithoutOverflow) {
    const std::int32_t values[] = {kMin, kMin + 1, -1, kMax - 1, kMax};
    for (const std::int32_t v : values) {
        for (const auto set : {+[](Play&p, std::int32_t x) { p.quarter = x; },
                               +[](Play&p, std::int32_t x) { p.clockMinutes = x; },
                               +[](Play&p, std::int32_t x) { p.clockSeconds = x; }}) {
            GameBuilder g;
            g.Add(play_type::kRush, kHome).FromOwn(20).ToOwn(25).Clock(14, 0);
            g.Add(play_type::kPass, kHome)
                .Pass(pass_result::kCompletion)
                .FromOwn(25)
                .ToOpp(0)
                .Score(score_type::kTouchdown)
                .Clock(12, 0);
            g.Add(play_type::kKickOff, kVisitor).FromOwn(35).KickToOpp(5).ToOpp(30).Clock(11, 0);
            set(g.game().plays[1], v);
            LeagueOptions longest;
            longest.minutesPerQuarter = 20;
            const TeamFigures home = EveryFigure(g.game(), longest);
            // The yards do not depend on the clock, only on the play being in the game's quarters.
            const bool counted = Period::WholeGame().Holds(g.game().plays[1].quarter);
            EXPECT_EQ(home.passYards, counted ? 75 : 0) << v;
        }
    }
}

}  // namespace
}  // namespace tally
