// Field arithmetic on both field sizes.
#include "core/engine/field_arithmetic.h"

#include <gtest/gtest.h>

#include "engine_printers.h"

namespace tally {
namespace {

constexpr std::uint8_t H = YardLine::kHomeHalf;
constexpr std::uint8_t V = YardLine::kVisitorHalf;

LeagueOptions Outdoor() {
    return LeagueOptions{};
}
LeagueOptions Indoor() {
    LeagueOptions o;
    o.indoorField = true;
    return o;
}

struct AdvanceCase {
    const char* name;
    bool indoor;
    bool offenseIsHome;
    YardLine from;
    int yards;
    YardLine expected;
};

void PrintTo(const AdvanceCase& c, std::ostream* os) {
    *os << c.name;
}

class AdvanceTest : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(AdvanceTest, MovesTheSpot) {
    const AdvanceCase& c = GetParam();
    const LeagueOptions options = c.indoor ? Indoor() : Outdoor();
    EXPECT_EQ(Advance(c.offenseIsHome, c.from, c.yards, options), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdvanceTest,
    ::testing::Values(
        // The worked examples: halfLength 50, home on offense.
        AdvanceCase{"Own20Gains15", false, true, {20, H}, 15, {35, H}},
        AdvanceCase{"Own45Gains10CrossesMidfield", false, true, {45, H}, 10, {45, V}},
        AdvanceCase{"Visitor5Gains10StopsAtGoalLine", false, true, {5, V}, 10, {0, V}},
        AdvanceCase{"Own3Loses10StopsAtOwnGoalLine", false, true, {3, H}, -10, {0, H}},
        AdvanceCase{"Own10Gains95", false, true, {10, H}, 95, {0, V}},
        // Midfield: ending exactly there keeps the side, one yard more flips it.
        AdvanceCase{"Own40Gains10EndsAtMidfield", false, true, {40, H}, 10, {50, H}},
        AdvanceCase{"Own40Gains11", false, true, {40, H}, 11, {49, V}},
        AdvanceCase{"FromMidfieldOwnSideGains1", false, true, {50, H}, 1, {49, V}},
        AdvanceCase{"FromMidfieldFarSideGains1", false, true, {50, V}, 1, {49, V}},
        AdvanceCase{"FromMidfieldFarSideLoses1", false, true, {50, V}, -1, {49, H}},
        AdvanceCase{"Visitor45Loses10RecrossesMidfield", false, true, {45, V}, -10, {45, H}},
        AdvanceCase{"NoGain", false, true, {17, V}, 0, {17, V}},
        // A loss from deep in the far half can reach the own goal line, never beyond.
        AdvanceCase{"Visitor10Loses200", false, true, {10, V}, -200, {0, H}},
        // The visiting offense runs toward the home goal line.
        AdvanceCase{"VisitorOwn20Gains15", false, false, {20, V}, 15, {35, V}},
        AdvanceCase{"VisitorOwn45Gains10", false, false, {45, V}, 10, {45, H}},
        AdvanceCase{"VisitorAtHome10Gains15", false, false, {10, H}, 15, {0, H}},
        AdvanceCase{"VisitorOwn2Loses5", false, false, {2, V}, -5, {0, V}},
        // Indoor field: halfLength 25.
        AdvanceCase{"IndoorOwn20Gains5EndsAtMidfield", true, true, {20, H}, 5, {25, H}},
        AdvanceCase{"IndoorOwn20Gains10", true, true, {20, H}, 10, {20, V}},
        AdvanceCase{"IndoorOwn5Gains50", true, true, {5, H}, 50, {0, V}},
        AdvanceCase{"IndoorVisitor5Loses30", true, true, {5, V}, -30, {15, H}},
        AdvanceCase{"IndoorOwn3Loses10", true, true, {3, H}, -10, {0, H}},
        AdvanceCase{"IndoorVisitorOffenseOwn24Gains1", true, false, {24, V}, 1, {25, V}},
        AdvanceCase{"IndoorVisitorOffenseOwn24Gains2", true, false, {24, V}, 2, {24, H}},
        AdvanceCase{"IndoorVisitorOffenseAtHome3Gains9", true, false, {3, H}, 9, {0, H}}),
    [](const ::testing::TestParamInfo<AdvanceCase>& info) { return std::string(info.param.name); });

TEST(Advance, NeverLeavesZeroToHalfLength) {
    for (const LeagueOptions& options : {Outdoor(), Indoor()}) {
        const int half = options.halfLength();
        for (bool home : {true, false}) {
            for (std::uint8_t side : {H, V}) {
                for (int yard = 0; yard <= half; ++yard) {
                    for (int gain = -250; gain <= 250; gain += 3) {
                        const YardLine r = Advance(home, {yard, side}, gain, options);
                        ASSERT_GE(r.yard, 0) << yard << " " << gain;
                        ASSERT_LE(r.yard, half) << yard << " " << gain;
                        ASSERT_TRUE(r.side == H || r.side == V);
                    }
                }
            }
        }
    }
}

TEST(Advance, GainWithinTheFieldIsTheNetGain) {
    // Advancing by g and measuring NetGain gives g back while the ball stays on the field.
    const LeagueOptions options = Outdoor();
    for (bool home : {true, false}) {
        const Side offense = SideOf(home);
        for (int start = 0; start <= 100; ++start) {
            for (int gain = -start; gain <= 100 - start; ++gain) {
                const YardLine from =
                    start <= 50 ? YardLine{start, static_cast<std::uint8_t>(offense)}
                                : YardLine{100 - start, static_cast<std::uint8_t>(Other(offense))};
                Play play;
                play.homeHasBall = home ? 1 : 0;
                play.spotBefore = from;
                play.spotAfter = Advance(home, from, gain, options);
                ASSERT_EQ(NetGain(play, options), gain) << start << " " << gain;
                ASSERT_EQ(OwnGoalCoordinate(offense, play.spotAfter, options), start + gain);
            }
        }
    }
}

struct CoordinateCase {
    bool indoor;
    Side side;
    YardLine spot;
    int expected;
};

TEST(OwnGoalCoordinate, Table) {
    const CoordinateCase cases[] = {
        {false, Side::kHome, {20, H}, 20},    {false, Side::kHome, {20, V}, 80},
        {false, Side::kVisitor, {20, V}, 20}, {false, Side::kVisitor, {20, H}, 80},
        {false, Side::kHome, {50, V}, 50},    {false, Side::kHome, {0, V}, 100},
        {false, Side::kHome, {0, H}, 0},      {true, Side::kHome, {20, V}, 30},
        {true, Side::kVisitor, {25, H}, 25},  {true, Side::kVisitor, {0, H}, 50},
    };
    for (const CoordinateCase& c : cases) {
        EXPECT_EQ(OwnGoalCoordinate(c.side, c.spot, c.indoor ? Indoor() : Outdoor()), c.expected)
            << c.spot.yard << "/" << int(c.spot.side);
    }
}

Play PlayFor(bool homeOffense, YardLine before, YardLine kick, YardLine after) {
    Play p;
    p.homeHasBall = homeOffense ? 1 : 0;
    p.spotBefore = before;
    p.kickSpot = kick;
    p.spotAfter = after;
    return p;
}

TEST(PlayDistances, PuntFromOwn30ReturnedTen) {
    // Home punts from its own 30 to the visitor 15, returned to the visitor 25.
    const Play punt = PlayFor(true, {30, H}, {15, V}, {25, V});
    EXPECT_EQ(KickDistance(punt, Outdoor()), 55);
    EXPECT_EQ(ReturnYards(punt, Outdoor()), 10);
    EXPECT_EQ(NetGain(punt, Outdoor()), 45);
}

TEST(PlayDistances, VisitorKickOffTouchback) {
    // Visitor kicks off from its 35 into the home end zone; touchback to the home 20.
    const Play kick = PlayFor(false, {35, V}, {0, H}, {20, H});
    EXPECT_EQ(KickDistance(kick, Outdoor()), 65);
    EXPECT_EQ(ReturnYards(kick, Outdoor()), 20);
}

TEST(PlayDistances, ReturnBehindTheCatchIsNegative) {
    const Play kick = PlayFor(true, {35, H}, {10, V}, {6, V});
    EXPECT_EQ(ReturnYards(kick, Outdoor()), -4);
    EXPECT_EQ(KickDistance(kick, Outdoor()), 55);
}

TEST(PlayDistances, IndoorDistances) {
    const Play punt = PlayFor(false, {10, V}, {5, H}, {12, H});
    EXPECT_EQ(KickDistance(punt, Indoor()), 35);
    EXPECT_EQ(ReturnYards(punt, Indoor()), 7);
    EXPECT_EQ(NetGain(punt, Indoor()), 28);
}

TEST(PlayDistances, RushFromOwn30Gaining25) {
    const Play rush = PlayFor(true, {30, H}, {0, H}, {45, V});
    EXPECT_EQ(NetGain(rush, Outdoor()), 25);
}

TEST(PlayDistances, LossIsNegative) {
    const Play sack = PlayFor(false, {40, H}, {0, H}, {48, V});
    EXPECT_EQ(NetGain(sack, Outdoor()), -12);
}

struct FieldGoalCase {
    const char* name;
    bool indoor;
    bool homeOffense;
    YardLine spot;
    int expected;
};

TEST(FieldGoalDistance, Table) {
    const FieldGoalCase cases[] = {
        {"opponent 20", false, true, {20, V}, 37},
        {"opponent goal line", false, true, {0, V}, 17},
        {"midfield, own side byte", false, true, {50, H}, 67},
        {"midfield, far side byte", false, true, {50, V}, 67},
        {"own 45", false, true, {45, H}, 72},
        {"visitor kicks from home 33", false, false, {33, H}, 50},
        {"visitor kicks from own 40", false, false, {40, V}, 77},
        {"indoor opponent 10", true, true, {10, V}, 25},
        {"indoor midfield", true, true, {25, V}, 40},
        {"indoor own 20", true, true, {20, H}, 45},
        {"indoor visitor from home 3", true, false, {3, H}, 18},
    };
    for (const FieldGoalCase& c : cases) {
        Play p;
        p.homeHasBall = c.homeOffense ? 1 : 0;
        p.spotBefore = c.spot;
        EXPECT_EQ(FieldGoalDistance(p, c.indoor ? Indoor() : Outdoor()), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace tally
