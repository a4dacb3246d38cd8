// The field chart's display list: rows, dots, lines, labels and the markers,
// for the situations where the drawing rules differ.
#include "core/chart/field_chart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/chart/label_placement.h"
#include "core/model/codes.h"
#include "core/model/game_file.h"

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

// Outdoors: home goal line at x 32, three pixels a yard, first row at y 5.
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
                    {ChartDot{92, 5, 3, kBlue}, ChartDot{107, 5, 3, kBlue},
                     ChartLine{92, 5, 107, 5, kSolid, kBlue}}},
        OnePlayCase{"CompletedPassIsDotted",
                    MakePlay(false, play_type::kPass, V(40), H(45),
                             [](Play& p) { p.passResult = pass_result::kCompletion; }),
                    {ChartDot{212, 5, 3, kRed}, ChartDot{167, 5, 3, kRed},
                     ChartLine{212, 5, 167, 5, kDotted, kRed}}},
        // A loss steps down: the line runs from the row above to the new row.
        OnePlayCase{"LossStepsDownARow",
                    MakePlay(true, play_type::kRush, H(30), H(27)),
                    {ChartDot{122, 5, 3, kBlue}, ChartDot{113, 15, 3, kBlue},
                     ChartLine{122, 5, 113, 15, kSolid, kBlue}}},
        OnePlayCase{"PenaltyIsBlackWhoeverHasTheBall",
                    MakePlay(false, play_type::kDefensivePenalty, V(30), V(35)),
                    {ChartDot{242, 5, 3, kRed}, ChartDot{227, 5, 3, kRed},
                     ChartLine{242, 5, 227, 5, kSolid, kBlack}}},
        OnePlayCase{"FieldGoalIsDashDotWithItsLabelRightOfTheVisitingHalf",
                    MakePlay(true, play_type::kFieldGoal, V(20), V(20),
                             [](Play& p) { p.scoreType = score_type::kFieldGoal; }),
                    {ChartDot{272, 5, 3, kBlue}, ChartDot{272, 15, 3, kBlue},
                     ChartLine{272, 5, 272, 15, kDashDot, kBlue}, ChartLabel{280, 9.5, "FG"}}},
        // The goal line is drawn two yards deep in the end zone.
        OnePlayCase{"TouchdownAtTheVisitorsGoalIsLabelledInTheEndZone",
                    MakePlay(true, play_type::kRush, V(5), V(0),
                             [](Play& p) { p.scoreType = score_type::kTouchdown; }),
                    {ChartDot{317, 5, 3, kBlue}, ChartDot{338, 5, 3, kBlue},
                     ChartLine{317, 5, 338, 5, kSolid, kBlue}, ChartLabel{342, 9.5, "TD"}}},
        OnePlayCase{"TouchdownAtTheHomeGoalIsLabelledLeftOfIt",
                    MakePlay(false, play_type::kRush, H(3), H(0),
                             [](Play& p) { p.scoreType = score_type::kTouchdown; }),
                    {ChartDot{41, 5, 3, kRed}, ChartDot{26, 5, 3, kRed},
                     ChartLine{41, 5, 26, 5, kSolid, kRed}, ChartLabel{2, 9.5, "TD"}}},
        OnePlayCase{"LostFumbleIsLabelled",
                    MakePlay(true, play_type::kRush, H(40), H(42),
                             [](Play& p) { p.turnoverType = turnover_type::kFumble; }),
                    {ChartDot{152, 5, 3, kBlue}, ChartDot{158, 5, 3, kBlue},
                     ChartLine{152, 5, 158, 5, kSolid, kBlue}, ChartLabel{128, 5.5, "FM"}}},
        // The intercepting side's runback lies 3 below the pass, in its own colour.
        OnePlayCase{"InterceptionRunbackOnTheLowerLine",
                    MakePlay(true, play_type::kPass, H(40), V(45),
                             [](Play& p) {
                                 p.passResult = pass_result::kInterception;
                                 p.kickSpot = V(35);
                             }),
                    {ChartDot{152, 5, 3, kBlue}, ChartLine{227, 5, 152, 5, kDotted, kBlue},
                     ChartDot{227, 8, 3, kRed}, ChartDot{197, 8, 3, kRed},
                     ChartLine{227, 8, 197, 8, kSolid, kRed}, ChartLabel{233, 2, "INT"}}},
        OnePlayCase{"PuntFairCatchHasADashDotRunback",
                    MakePlay(false, play_type::kPunt, V(30), H(40),
                             [](Play& p) {
                                 p.kickSpot = H(40);
                                 p.kickResult = kick_result::kFairCatch;
                             }),
                    {ChartDot{242, 5, 4, kRed}, ChartLine{152, 5, 242, 5, kDashDot, kRed},
                     ChartDot{152, 8, 3, kBlue}, ChartDot{152, 8, 3, kBlue},
                     ChartLine{152, 8, 152, 8, kDashDot, kBlue}}},
        OnePlayCase{"KickOffReturnedForATouchdown",
                    MakePlay(true, play_type::kKickOff, H(35), H(0),
                             [](Play& p) {
                                 p.kickSpot = V(5);
                                 p.kickResult = kick_result::kRunback;
                                 p.scoreType = score_type::kTouchdownOnRunback;
                             }),
                    {ChartDot{137, 5, 4, kBlue}, ChartLine{317, 5, 137, 5, kDashDot, kBlue},
                     ChartDot{317, 8, 3, kRed}, ChartDot{26, 8, 3, kRed},
                     ChartLine{317, 8, 26, 8, kSolid, kRed}, ChartLabel{2, 12, "TD"}}}),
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
    EXPECT_EQ(lines, (std::vector<ChartLine>{{92, 5, 107, 5, kSolid, kBlue},
                                             {107, 5, 122, 5, kSolid, kBlue},
                                             {122, 5, 152, 5, kSolid, kBlue},
                                             {152, 5, 152, 15, kSolid, kBlue}}));
    EXPECT_EQ(chart.ballMarker, (PictureRect{145, 11, 14, 8}));
}

TEST(FieldChart, TheBallMarkerSitsOnTheInterceptionsRunback) {
    const Game game = GameOf({MakePlay(true, play_type::kPass, H(40), V(45), [](Play& p) {
        p.passResult = pass_result::kInterception;
        p.kickSpot = V(35);
    })});
    EXPECT_EQ(Chart(game, 0).ballMarker, (PictureRect{190, 4, 14, 8}));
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
    EXPECT_EQ(std::get<ChartDot>(chart.shapes[0]).y, 5);   // the home series goes on in row 0
    EXPECT_EQ(std::get<ChartDot>(chart.shapes[3]).y, 15);  // the visitor's opens row 1
}

// Right of the indoor visitors' goal there is no room for a label: it goes
// left of the spot, and below the row, clear of the play's first dot.
TEST(FieldChart, ALabelWithNoRoomOnItsSideGoesToTheOtherSideOfItsSpot) {
    const Game game = GameOf({MakePlay(true, play_type::kRush, V(5), V(0),
                                       [](Play& p) { p.scoreType = score_type::kTouchdown; })});
    const FieldChart chart = Chart(game, 0, true);
    ASSERT_EQ(chart.shapes.size(), 4u);
    EXPECT_EQ(std::get<ChartLabel>(chart.shapes[3]), (ChartLabel{160, 9.5, "TD"}));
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
    EXPECT_EQ(indoor.ballMarker, (PictureRect{129, 3.5, 5, 3}));
    EXPECT_EQ(indoor.possessionX, 8);
}

// Every label and dot lies whole inside the picture, and no label covers a dot,
// the ball or another label.
void ExpectLegible(const FieldChart& chart) {
    const PictureRect picture{0, 0, double(chart.geometry->width), double(chart.geometry->height)};
    const auto inside = [&](const PictureRect& r) {
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= picture.width &&
               r.y + r.height <= picture.height;
    };
    std::vector<PictureRect> dots;
    std::vector<ChartLabel> labels;
    for (const ChartShape& s : chart.shapes) {
        if (const auto* d = std::get_if<ChartDot>(&s)) {
            EXPECT_TRUE(inside(DotBox(*d))) << ::testing::PrintToString(*d);
            dots.push_back(DotBox(*d));
        } else if (const auto* t = std::get_if<ChartLabel>(&s)) {
            labels.push_back(*t);
        }
    }
    if (chart.ballMarker) {
        dots.push_back(*chart.ballMarker);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const PictureRect box = LabelBox(labels[i]);
        const std::string name = ::testing::PrintToString(labels[i]);
        EXPECT_TRUE(inside(box)) << name;
        for (const PictureRect& d : dots) {
            EXPECT_FALSE(Overlap(box, d)) << name << " over " << ::testing::PrintToString(d);
        }
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Overlap(box, LabelBox(labels[j])))
                << name << " over " << ::testing::PrintToString(labels[j]);
        }
    }
}

// A crowded indoor quarter: a kick on the top row, a touchdown at the edge of
// the picture with its try a row below, and a fumble among the dots.
TEST(FieldChart, LabelsKeepClearOfDotsAndEachOtherInsideThePicture) {
    const Game game = GameOf({
        MakePlay(false, play_type::kKickOff, V(25), H(5),
                 [](Play& p) {
                     p.kickSpot = H(0);
                     p.kickResult = kick_result::kRunback;
                 }),
        MakePlay(true, play_type::kRush, H(5), H(12)),
        MakePlay(true, play_type::kPass, H(12), V(3),
                 [](Play& p) { p.passResult = pass_result::kCompletion; }),
        MakePlay(true, play_type::kRush, V(3), V(0),
                 [](Play& p) { p.scoreType = score_type::kTouchdown; }),
        MakePlay(true, play_type::kTwoPointRush, V(3), V(0),
                 [](Play& p) { p.scoreType = score_type::kTwoPointConversion; }),
        MakePlay(true, play_type::kKickOff, H(15), V(10),
                 [](Play& p) {
                     p.kickSpot = V(2);
                     p.kickResult = kick_result::kRunback;
                 }),
        MakePlay(false, play_type::kRush, V(10), V(14)),
        MakePlay(false, play_type::kRush, V(14), V(16),
                 [](Play& p) { p.turnoverType = turnover_type::kFumble; }),
        MakePlay(true, play_type::kRush, V(16), V(12)),
    });
    for (const bool indoor : {true, false}) {
        SCOPED_TRACE(indoor ? "indoor" : "outdoor");
        ExpectLegible(Chart(game, 0, indoor));
    }
}

TEST(FieldChart, EveryQuarterOfTheSampleGameIsLegible) {
    Game game = Game::New();
    ASSERT_TRUE(Load(
        game,
        (std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples" / "sample-game.gam").string()));
    for (const bool indoor : {false, true}) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            SCOPED_TRACE((indoor ? "indoor quarter " : "quarter ") + std::to_string(quarter + 1));
            ExpectLegible(Chart(game, quarter, indoor));
        }
    }
}

}  // namespace
}  // namespace tally
