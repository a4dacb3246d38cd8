// PostPlayAdjust: step 1 by score type, step 2 by play type.
#include <gtest/gtest.h>

#include "core/engine/engine_texts.h"
#include "core/engine/scorebook.h"
#include "core/model/codes.h"
#include "engine_printers.h"

namespace tally {
namespace {

constexpr std::uint8_t H = YardLine::kHomeHalf;
constexpr std::uint8_t V = YardLine::kVisitorHalf;

struct Expected {
    bool homeHasBall;
    std::int32_t down;
    std::int32_t toGo;
    YardLine spot;
    bool conversionPending;
    bool kickOffPending;
};

struct AdjustCase {
    const char* name;
    bool homeOffense;
    std::int32_t playType;
    std::int32_t scoreType;
    std::int32_t turnoverType;
    std::int32_t fumbleType;
    std::int32_t kickResult;
    Expected expected;
};

// Before every case: second quarter, third and 7 on the visitor 33, the
// offense of the play in possession, no flag set.
constexpr std::int32_t kDown = 2;
constexpr std::int32_t kToGo = 7;
constexpr YardLine kSpot{33, V};

using namespace play_type;
namespace st = score_type;
namespace kr = kick_result;
namespace to = turnover_type;
namespace ft = fumble_type;

const AdjustCase kCases[] = {
    // Touchdowns: a try is due, from the 2 toward the scoring side's target.
    {"HomeRushTouchdown",
     true,
     kRush,
     st::kTouchdown,
     0,
     0,
     0,
     {true, kDown, 2, {2, V}, true, false}},
    {"VisitorPassTouchdown",
     false,
     kPass,
     st::kTouchdown,
     0,
     0,
     0,
     {false, kDown, 2, {2, H}, true, false}},
    {"KickOffReturnedForTouchdown",
     true,
     kKickOff,
     st::kTouchdownOnRunback,
     0,
     0,
     kr::kRunback,
     {false, 0, 10, {2, H}, true, false}},
    {"PuntReturnedForTouchdownByHome",
     false,
     kPunt,
     st::kTouchdownOnRunback,
     0,
     0,
     kr::kRunback,
     {true, 0, 10, {2, V}, true, false}},
    {"InterceptionReturnedForTouchdown",
     true,
     kPass,
     st::kDefensiveTouchdown,
     to::kInterception,
     0,
     0,
     {false, 0, 10, {2, H}, true, false}},
    {"FumbleReturnedForTouchdown",
     false,
     kRush,
     st::kDefensiveTouchdown,
     to::kFumble,
     ft::kLost,
     0,
     {true, 0, 10, {2, V}, true, false}},
    {"BlockedFieldGoalReturnedForTouchdown",
     true,
     kFieldGoal,
     st::kTouchdownOnRunback,
     0,
     0,
     kr::kBlockedFieldGoal,
     {false, kDown, 2, {2, H}, true, false}},
    {"KickingTeamRecoversInEndZone",
     true,
     kPunt,
     st::kTouchdown,
     to::kFumble,
     ft::kLost,
     kr::kRunback,
     {true, 0, 10, {2, V}, true, false}},
    // Other scores and every try: the scoring side kicks off (after a safety the
    // side scored upon free-kicks) from its own half.
    {"GoodFieldGoal",
     true,
     kFieldGoal,
     st::kFieldGoal,
     0,
     0,
     kr::kGood,
     {true, 0, 10, {35, H}, false, true}},
    {"GoodExtraPointByVisitor",
     false,
     kExtraPoint,
     st::kExtraPoint,
     0,
     0,
     kr::kGood,
     {false, 0, 10, {35, V}, false, true}},
    {"MissedExtraPoint",
     true,
     kExtraPoint,
     st::kNoScore,
     0,
     0,
     kr::kWideLeft,
     {true, 0, 10, {35, H}, false, true}},
    {"TwoPointRushGood",
     true,
     kTwoPointRush,
     st::kTwoPointConversion,
     0,
     0,
     0,
     {true, 0, 10, {35, H}, false, true}},
    {"TwoPointPassFailed",
     false,
     kTwoPointPass,
     st::kNoScore,
     0,
     0,
     0,
     {false, 0, 10, {35, V}, false, true}},
    {"DefensiveTwoPointConversion",
     true,
     kTwoPointPass,
     st::kDefensiveTwoPointConversion,
     to::kInterception,
     0,
     0,
     {true, 0, 10, {35, H}, false, true}},
    {"SafetyOnHomeRush", true, kRush, st::kSafety, 0, 0, 0, {true, 0, 10, {25, H}, false, true}},
    {"SafetyOnVisitorPass",
     false,
     kPass,
     st::kSafety,
     0,
     0,
     0,
     {false, 0, 10, {25, V}, false, true}},
    {"SafetyOnPuntRunback",
     true,
     kPunt,
     st::kSafetyOnRunback,
     0,
     0,
     kr::kRunback,
     {false, 0, 10, {25, V}, false, true}},
    {"SafetyOnKickOffRunback",
     false,
     kKickOff,
     st::kSafetyOnRunback,
     0,
     0,
     kr::kRunback,
     {true, 0, 10, {25, H}, false, true}},
    // Step 2 alone.
    {"PuntReturned", true, kPunt, 0, 0, 0, kr::kRunback, {false, 0, 10, kSpot, false, false}},
    {"BlockedPunt", true, kPunt, 0, 0, 0, kr::kBlockedPunt, {false, 0, 10, kSpot, false, false}},
    {"PuntFumbleLostByReturner",
     true,
     kPunt,
     0,
     to::kFumble,
     ft::kLost,
     kr::kRunback,
     {true, 0, 10, kSpot, false, false}},
    {"KickOffReturned", false, kKickOff, 0, 0, 0, kr::kRunback, {true, 0, 10, kSpot, false, false}},
    {"KickOffWithOnsideSuccessfulCode",
     true,
     kKickOff,
     0,
     0,
     0,
     kr::kOnsideSuccessful,
     {true, 0, 10, kSpot, false, false}},
    {"OnsideKickSuccessfulCode",
     true,
     kOnsideKick,
     0,
     0,
     0,
     kr::kOnsideSuccessful,
     {true, kDown, kToGo, kSpot, false, false}},
    // The receivers recovered it: their ball, first and 10.
    {"OnsideKickUnsuccessfulCode",
     false,
     kOnsideKick,
     0,
     0,
     0,
     kr::kOnsideUnsuccessful,
     {true, 0, 10, kSpot, false, false}},
    // Unless the kicking team took it back on a fumble.
    {"OnsideKickUnsuccessfulFumbleLost",
     false,
     kOnsideKick,
     0,
     to::kFumble,
     0,
     kr::kOnsideUnsuccessful,
     {false, kDown, kToGo, kSpot, false, false}},
    {"MissedFieldGoal",
     true,
     kFieldGoal,
     0,
     0,
     0,
     kr::kWideRight,
     {false, kDown, kToGo, kSpot, false, false}},
    {"RushGain", true, kRush, 0, 0, 0, 0, {true, kDown, kToGo, kSpot, false, false}},
    {"RushFumbleRetained",
     true,
     kRush,
     0,
     to::kFumble,
     ft::kRetained,
     0,
     {true, kDown, kToGo, kSpot, false, false}},
    {"RushFumbleLost",
     false,
     kRush,
     0,
     to::kFumble,
     ft::kLost,
     0,
     {true, 0, 10, kSpot, false, false}},
    {"RushTurnoverOnDowns",
     true,
     kRush,
     0,
     to::kOnDowns,
     0,
     0,
     {false, 0, 10, kSpot, false, false}},
    {"RushFumbleRetainedShortOnFourthDown",
     true,
     kRush,
     0,
     to::kOnDowns,
     ft::kRetained,
     0,
     {false, 0, 10, kSpot, false, false}},
    {"PassInterception",
     true,
     kPass,
     0,
     to::kInterception,
     0,
     0,
     {false, 0, 10, kSpot, false, false}},
    {"PassFumbleRetained",
     false,
     kPass,
     0,
     to::kFumble,
     ft::kRetained,
     0,
     {false, kDown, kToGo, kSpot, false, false}},
    {"OffensivePenalty",
     true,
     kOffensivePenalty,
     0,
     0,
     0,
     0,
     {true, kDown, kToGo, kSpot, false, false}},
    {"DefensivePenalty",
     false,
     kDefensivePenalty,
     0,
     0,
     0,
     0,
     {false, kDown, kToGo, kSpot, false, false}},
    {"HomeTimeOut", true, kHomeTimeOut, 0, 0, 0, 0, {true, kDown, kToGo, kSpot, false, false}},
    {"VisitorTimeOut",
     false,
     kVisitorTimeOut,
     0,
     0,
     0,
     0,
     {false, kDown, kToGo, kSpot, false, false}},
    {"NoPlay", true, kNoPlay, 0, 0, 0, 0, {true, kDown, kToGo, kSpot, false, false}},
    // A score code outside the table changes nothing in step 1.
    {"UnknownScoreType", true, kRush, 12, 0, 0, 0, {true, kDown, kToGo, kSpot, false, false}},
};

void PrintTo(const AdjustCase& c, std::ostream* os) {
    *os << c.name;
}

class PostPlayAdjustTest : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(PostPlayAdjustTest, SetsTheSituation) {
    const AdjustCase& c = GetParam();
    Game game = Game::New();
    Scorebook book(game);
    book.state.quarter = 1;
    book.state.down = kDown;
    book.state.toGo = kToGo;
    book.state.spot = kSpot;
    book.state.homeHasBall = c.homeOffense;

    Play play;
    play.homeHasBall = c.homeOffense ? 1 : 0;
    play.playType = c.playType;
    play.scoreType = c.scoreType;
    play.turnoverType = c.turnoverType;
    play.fumbleType = c.fumbleType;
    play.kickResult = c.kickResult;
    PostPlayAdjust(book, play);

    const Expected& e = c.expected;
    EXPECT_EQ(book.state.homeHasBall, e.homeHasBall);
    EXPECT_EQ(book.state.down, e.down);
    EXPECT_EQ(book.state.toGo, e.toGo);
    EXPECT_EQ(book.state.spot, e.spot);
    EXPECT_EQ(book.state.quarter, 1);
    EXPECT_EQ(book.conversionPending(), e.conversionPending);
    EXPECT_EQ(book.kickOffPending(), e.kickOffPending);
    EXPECT_EQ(book.conversionCaptions(), e.conversionPending);
}

INSTANTIATE_TEST_SUITE_P(Table, PostPlayAdjustTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AdjustCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PostPlayAdjust, PlayWithoutScoreLeavesPendingFlagsAlone) {
    Game game = Game::New();
    Scorebook book(game);
    book.SetConversionPending(true);
    book.SetKickOffPending(true);
    Play rush;
    rush.playType = play_type::kRush;
    PostPlayAdjust(book, rush);
    EXPECT_TRUE(book.conversionPending());
    EXPECT_TRUE(book.kickOffPending());
}

TEST(PostPlayAdjust, TouchdownClearsKickOffPendingAndTryClearsConversion) {
    Game game = Game::New();
    Scorebook book(game);
    book.SetKickOffPending(true);
    Play td;
    td.playType = play_type::kPass;
    td.scoreType = score_type::kTouchdown;
    PostPlayAdjust(book, td);
    EXPECT_TRUE(book.conversionPending());
    EXPECT_FALSE(book.kickOffPending());
    EXPECT_EQ(game.conversionPending, 1);
    EXPECT_EQ(book.fieldGoalCaption(), "E&xtra Point");
    EXPECT_EQ(book.rushCaption(), "2-Pt &Rush");
    EXPECT_EQ(book.passCaption(), "2-Pt &Pass");

    Play extraPoint;
    extraPoint.playType = play_type::kExtraPoint;
    extraPoint.scoreType = score_type::kExtraPoint;
    extraPoint.kickResult = kick_result::kGood;
    PostPlayAdjust(book, extraPoint);
    EXPECT_FALSE(book.conversionPending());
    EXPECT_TRUE(book.kickOffPending());
    EXPECT_EQ(game.kickOffPending, 1);
    EXPECT_EQ(book.fieldGoalCaption(), "&Field Goal");
    EXPECT_EQ(book.rushCaption(), "&Rush");
    EXPECT_EQ(book.passCaption(), "&Pass");
}

TEST(PostPlayAdjust, KickLinesComeFromTheLeagueOptions) {
    Game game = Game::New();
    LeagueOptions options;
    options.kickOffFrom = 30;
    options.safetyKickFrom = 20;
    Scorebook book(game, options);
    Play fieldGoal;
    fieldGoal.homeHasBall = 0;
    fieldGoal.playType = play_type::kFieldGoal;
    fieldGoal.scoreType = score_type::kFieldGoal;
    fieldGoal.kickResult = kick_result::kGood;
    PostPlayAdjust(book, fieldGoal);
    EXPECT_EQ(book.state.spot, (YardLine{30, V}));
    EXPECT_FALSE(book.state.homeHasBall);

    Play safety;
    safety.homeHasBall = 1;
    safety.playType = play_type::kRush;
    safety.scoreType = score_type::kSafety;
    PostPlayAdjust(book, safety);
    EXPECT_EQ(book.state.spot, (YardLine{20, H}));
    EXPECT_TRUE(book.state.homeHasBall);
}

TEST(PostPlayAdjust, StepsRunInOrder) {
    // Step 1 alone puts the try at to go 2; step 2 of a turnover makes it 10.
    Game game = Game::New();
    Scorebook book(game);
    Play pick;
    pick.homeHasBall = 1;
    pick.playType = play_type::kPass;
    pick.scoreType = score_type::kDefensiveTouchdown;
    pick.turnoverType = turnover_type::kInterception;
    PostPlayAdjustForScore(book, pick);
    EXPECT_EQ(book.state.toGo, 2);
    EXPECT_FALSE(book.state.homeHasBall);
    PostPlayAdjustForPlayType(book, pick);
    EXPECT_EQ(book.state.toGo, 10);
    EXPECT_EQ(book.state.down, 0);
    EXPECT_FALSE(book.state.homeHasBall);
}

TEST(PostPlayAdjust, IsSafeOnThePlayBeingBuilt) {
    Game game = Game::New();
    Scorebook book(game);
    book.play.playType = play_type::kKickOff;
    book.play.homeHasBall = 1;
    PostPlayAdjust(book, book.play);
    EXPECT_FALSE(book.state.homeHasBall);
}

}  // namespace
}  // namespace tally
