// The field chart's display list: rows, dots, lines, labels and the markers,
// for the situations where the drawing rules differ.
#include "core/chart/field_chart.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "core/model/codes.h"

namespace tally {

void PrintTo(const ChartDot& d, std::ostream* os) {
    *os << "dot(" << d.x << "," << d.y << " r" << d.radius << " colour " << static_cast<int>(d.fill)
        << ")";
}
void PrintTo(const ChartLine& l, std::ostream* os) {
    *os << "line(" << l.x1 << "," << l.y1 << " -> " << l.x2 << "," << l.y2 << " pen "
        << static_cast<int>(l.pen) << " colour " << static_cast<int>(l.colour) << ")";
}
void PrintTo(const ChartLabel& t, std::ostream* os) {
    *os << "label(" << t.x << "," << t.y << " " << t.text << ")";
}
void PrintTo(const PictureRect& r, std::ostream* os) {
    *os << "rect(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
}

namespace {

constexpr auto kBlue = ChartColour::kHome;
constexpr auto kRed = ChartColour::kVisitor;
constexpr auto kBlack = ChartColour::kBlack;
constexpr auto kSolid = ChartPen::kSolid;
constexpr auto kDotted = ChartPen::kDotted;
constexpr auto kDashDot = ChartPen::kDashDot;

YardLine H(int yard) {
    return {yard, YardLine::kHomeHalf};
}
YardLine V(int yard) {
    return {yard, YardLine::kVisitorHalf};
}

Play MakePlay(bool home, std::int32_t type, YardLine before, YardLine after,
              const std::function<void(Play&)>& more = {}) {
    Play p;
    p.homeHasBall = home ? 1 : 0;
    p.playType = type;
    p.spotBefore = before;
    p.spotAfter = after;
    if (more) {
        more(p);
    }
    return p;
}

Game GameOf(std::vector<Play> plays) {
    Game game = Game::New(GameDate{1999, 1, 1});
    game.plays = std::move(plays);
    return game;
}

FieldChart Chart(const Game& game, int quarter, bool indoor = false, bool homeBall = true) {
    GameState state;
    state.quarter = quarter;
    state.homeHasBall = homeBall;
    LeagueOptions options;
    options.indoorField = indoor;
    return DrawFieldChart(game, state, options);
}

// Outdoors: home goal line at x 32, three pixels a yard, first row at y 4.
struct OnePlayCase {
    const char* name;
    Play play;
    std::vector<ChartShape> expected;
};

void PrintTo(const OnePlayCase& c, std::ostream* os) {
    *os << c.name;
}

class OnePlayDrawing : public ::testing::TestWithParam<OnePlayCase> {};

TEST_P(OnePlayDrawing, GivesItsShapes) {
    const FieldChart chart = Chart(GameOf({GetParam().play}), 0);
    EXPECT_EQ(chart.shapes, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Chart, OnePlayDrawing,
    ::testing::Values(
        OnePlayCase{"GainingRushIsOneSolidSegment",
                    MakePlay(true, play_type::kRush, H(20), H(25)),
                    {ChartDot{92, 4, 3, kBlue}, ChartDot{107, 4, 3, kBlue},
                     ChartLine{92, 4, 107, 4, kSolid, kBlue}}},
        OnePlayCase{"CompletedPassIsDotted",
                    MakePlay(false, play_type::kPass, V(40), H(45),
                             [](Play& p) { p.passResult = pass_result::kCompletion; }),
                    {ChartDot{212, 4, 3, kRed}, ChartDot{167, 4, 3, kRed},
                     ChartLine{212, 4, 167, 4, kDotted, kRed}}},
        // A loss steps down: the line runs from the row above to the new row.
        OnePlayCase{"LossStepsDownARow",
                    MakePlay(true, play_type::kRush, H(30), H(27)),
                    {ChartDot{122, 4, 3, kBlue}, ChartDot{113, 14, 3, kBlue},
                     ChartLine{122, 4, 113, 14, kSolid, kBlue}}},
        OnePlayCase{"PenaltyIsBlackWhoeverHasTheBall",
                    MakePlay(false, play_type::kDefensivePenalty, V(30), V(35)),
                    {ChartDot{242, 4, 3, kRed}, ChartDot{227, 4, 3, kRed},
                     ChartLine{242, 4, 227, 4, kSolid, kBlack}}},
        OnePlayCase{"FieldGoalIsDashDotWithItsLabelRightOfTheVisitingHalf",
                    MakePlay(true, play_type::kFieldGoal, V(20), V(20),
                             [](Play& p) { p.scoreType = score_type::kFieldGoal; }),
                    {ChartDot{272, 4, 3, kBlue}, ChartDot{272, 14, 3, kBlue},
                     ChartLine{272, 4, 272, 14, kDashDot, kBlue}, ChartLabel{276, 8.5, "FG"}}},
        // The goal line is drawn two yards deep in the end zone.
        OnePlayCase{"TouchdownAtTheVisitorsGoalIsLabelledInTheEndZone",
                    MakePlay(true, play_type::kRush, V(5), V(0),
                             [](Play& p) { p.scoreType = score_type::kTouchdown; }),
                    {ChartDot{317, 4, 3, kBlue}, ChartDot{338, 4, 3, kBlue},
                     ChartLine{317, 4, 338, 4, kSolid, kBlue}, ChartLabel{342, -1.5, "TD"}}},
        OnePlayCase{"TouchdownAtTheHomeGoalIsLabelledLeftOfIt",
                    MakePlay(false, play_type::kRush, H(3), H(0),
                             [](Play& p) { p.scoreType = score_type::kTouchdown; }),
                    {ChartDot{41, 4, 3, kRed}, ChartDot{26, 4, 3, kRed},
                     ChartLine{41, 4, 26, 4, kSolid, kRed}, ChartLabel{7, -1.5, "TD"}}},
        OnePlayCase{"LostFumbleIsLabelled",
                    MakePlay(true, play_type::kRush, H(40), H(42),
                             [](Play& p) { p.turnoverType = turnover_type::kFumble; }),
                    {ChartDot{152, 4, 3, kBlue}, ChartDot{158, 4, 3, kBlue},
                     ChartLine{152, 4, 158, 4, kSolid, kBlue}, ChartLabel{139, -1.5, "FM"}}},
        // The intercepting side's runback lies 3 below the pass, in its own colour.
        OnePlayCase{"InterceptionRunbackOnTheLowerLine",
                    MakePlay(true, play_type::kPass, H(40), V(45),
                             [](Play& p) {
                                 p.passResult = pass_result::kInterception;
                                 p.kickSpot = V(35);
                             }),
                    {ChartDot{152, 4, 3, kBlue}, ChartLine{227, 4, 152, 4, kDotted, kBlue},
                     ChartDot{227, 7, 3, kRed}, ChartDot{197, 7, 3, kRed},
                     ChartLine{227, 7, 197, 7, kSolid, kRed}, ChartLabel{233, 1, "INT"}}},
        OnePlayCase{"PuntFairCatchHasADashDotRunback",
                    MakePlay(false, play_type::kPunt, V(30), H(40),
                             [](Play& p) {
                                 p.kickSpot = H(40);
                                 p.kickResult = kick_result::kFairCatch;
                             }),
                    {ChartDot{242, 4, 4, kRed}, ChartLine{152, 4, 242, 4, kDashDot, kRed},
                     ChartDot{152, 7, 3, kBlue}, ChartDot{152, 7, 3, kBlue},
                     ChartLine{152, 7, 152, 7, kDashDot, kBlue}}},
        OnePlayCase{"KickOffReturnedForATouchdown",
                    MakePlay(true, play_type::kKickOff, H(35), H(0),
                             [](Play& p) {
                                 p.kickSpot = V(5);
                                 p.kickResult = kick_result::kRunback;
                                 p.scoreType = score_type::kTouchdownOnRunback;
                             }),
                    {ChartDot{137, 4, 4, kBlue}, ChartLine{317, 4, 137, 4, kDashDot, kBlue},
                     ChartDot{317, 7, 3, kRed}, ChartDot{26, 7, 3, kRed},
                     ChartLine{317, 7, 26, 7, kSolid, kRed}, ChartLabel{7, -3, "TD"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldChart, AnEmptyQuarterShowsOnlyThePossessionMarker) {
    const Game game = GameOf({MakePlay(true, play_type::kRush, H(20), H(25))});
    const FieldChart chart = Chart(game, 1, false, false);
    EXPECT_TRUE(chart.shapes.empty());
    EXPECT_FALSE(chart.ballMarker);
    EXPECT_EQ(chart.rows, 0);
    EXPECT_EQ(chart.rowSpacing, 10);
    EXPECT_FALSE(chart.possessionHome);
    EXPECT_EQ(chart.possessionX, 180);
}

TEST(FieldChart, ThreeGainingRushesShareARowAndAnIncompletePassStepsDown) {
    const Game game = GameOf({
        MakePlay(true, play_type::kRush, H(20), H(25)),
        MakePlay(true, play_type::kRush, H(25), H(30)),
        MakePlay(true, play_type::kRush, H(30), H(40)),
        MakePlay(true, play_type::kPass, H(40), H(40),
                 [](Play& p) { p.passResult = pass_result::kIncompletion; }),
    });
    const FieldChart chart = Chart(game, 0);
    EXPECT_EQ(chart.rows, 2);
    std::vector<ChartLine> lines;
    for (const ChartShape& s : chart.shapes) {
        if (const auto* l = std::get_if<ChartLine>(&s)) {
            lines.push_back(*l);
        }
    }
    EXPECT_EQ(lines, (std::vector<ChartLine>{{92, 4, 107, 4, kSolid, kBlue},
                                             {107, 4, 122, 4, kSolid, kBlue},
                                             {122, 4, 152, 4, kSolid, kBlue},
                                             {152, 4, 152, 14, kSolid, kBlue}}));
    EXPECT_EQ(chart.ballMarker, (PictureRect{145, 10, 14, 8}));
}

TEST(FieldChart, TheBallMarkerSitsOnTheInterceptionsRunback) {
    const Game game = GameOf({MakePlay(true, play_type::kPass, H(40), V(45), [](Play& p) {
        p.passResult = pass_result::kInterception;
        p.kickSpot = V(35);
    })});
    EXPECT_EQ(Chart(game, 0).ballMarker, (PictureRect{190, 3, 14, 8}));
}

TEST(FieldChart, NewSeriesTakeRowsAndNarrowTheSpacing) {
    // Twelve alternating possessions in the first quarter: the first play's row
    // is kept without looking at it, and each later play opens a series.
    std::vector<Play> plays;
    for (int i = 0; i < 12; ++i) {
        plays.push_back(MakePlay(i % 2 == 0, play_type::kRush, H(20), H(20)));
    }
    Game game = GameOf(plays);
    FieldChart chart = Chart(game, 0);
    EXPECT_EQ(chart.rows, 12);
    EXPECT_DOUBLE_EQ(chart.rowSpacing, 103.0 / 12);

    // The same plays in the second quarter: the first play is still never looked at.
    for (Play& p : game.plays) {
        p.quarter = 1;
    }
    chart = Chart(game, 1);
    EXPECT_EQ(chart.rows, 11);
    EXPECT_DOUBLE_EQ(chart.rowSpacing, 103.0 / 11);
    // Time-outs take no row.
    game.plays[5].playType = play_type::kHomeTimeOut;
    EXPECT_EQ(Chart(game, 1).rows, 10);
}

TEST(FieldChart, SeriesContinueAcrossAQuarterWithoutANewRow) {
    const Game game = GameOf({
        MakePlay(true, play_type::kRush, H(20), H(25)),
        MakePlay(true, play_type::kRush, H(25), H(30), [](Play& p) { p.quarter = 1; }),
        MakePlay(false, play_type::kRush, V(30), V(35), [](Play& p) { p.quarter = 1; }),
    });
    const FieldChart chart = Chart(game, 1);
    EXPECT_EQ(chart.rows, 1);
    ASSERT_EQ(chart.shapes.size(), 6u);
    EXPECT_EQ(std::get<ChartDot>(chart.shapes[0]).y, 4);   // the home series goes on in row 0
    EXPECT_EQ(std::get<ChartDot>(chart.shapes[3]).y, 14);  // the visitor's opens row 1
}

struct FieldSizeCase {
    bool indoor;
    YardLine spot;
    double x;
};

TEST(FieldChart, SpotsOnBothFieldSizes) {
    const FieldSizeCase cases[] = {
        {false, H(0), 26},   {false, H(10), 62}, {false, H(50), 182}, {false, V(50), 182},
        {false, V(10), 302}, {false, V(0), 338}, {true, H(0), 22},    {true, H(10), 58},
        {true, H(25), 103},  {true, V(25), 103}, {true, V(10), 148},  {true, V(0), 184},
    };
    for (const FieldSizeCase& c : cases) {
        LeagueOptions options;
        options.indoorField = c.indoor;
        EXPECT_EQ(SpotX(c.spot, options), c.x)
            << (c.indoor ? "indoor " : "outdoor ") << c.spot.yard << " side " << int(c.spot.side);
    }
    const FieldChart indoor =
        Chart(GameOf({MakePlay(false, play_type::kRush, V(10), V(15))}), 0, true, true);
    EXPECT_EQ(indoor.geometry->width, 203);
    EXPECT_EQ(indoor.geometry->visitorLogo, (PictureRect{180, 70, 22, 27}));
    EXPECT_EQ(indoor.ballMarker, (PictureRect{129, 2.5, 5, 3}));
    EXPECT_EQ(indoor.possessionX, 8);
}

}  // namespace
}  // namespace tally
