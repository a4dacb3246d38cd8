// Scores made by a rush or pass ending on a goal line.
#include <gtest/gtest.h>

#include "core/entry/goal_line_score.h"
#include "core/model/codes.h"

namespace tally {
namespace {

constexpr std::uint8_t H = YardLine::kHomeHalf;
constexpr std::uint8_t V = YardLine::kVisitorHalf;

TEST(GoalLineScore, Table) {
    using namespace score_type;
    struct Case {
        YardLine end;
        Side offense;
        bool conversion, defenseHasBall;
        std::int32_t score;
    } const cases[] = {
        {{0, V}, Side::kHome, false, false, kTouchdown},
        {{0, V}, Side::kHome, true, false, kTwoPointConversion},
        {{0, V}, Side::kHome, false, true, kTouchdown},  // the offense's target, whoever ends there
        {{0, H}, Side::kHome, false, false, kSafety},
        {{0, H}, Side::kHome, true, false, kSafety},
        {{0, H}, Side::kHome, false, true, kDefensiveTouchdown},
        {{0, H}, Side::kHome, true, true, kDefensiveTwoPointConversion},
        {{0, H}, Side::kVisitor, false, false, kTouchdown},
        {{0, V}, Side::kVisitor, false, false, kSafety},
        {{0, V}, Side::kVisitor, false, true, kDefensiveTouchdown},
        {{1, V}, Side::kHome, false, false, kNoScore},
        {{1, H}, Side::kHome, false, true, kNoScore},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GoalLineScore(c.end, c.offense, c.conversion, c.defenseHasBall), c.score)
            << "yard " << c.end.yard << " side " << int(c.end.side) << " offense home "
            << IsHome(c.offense) << " try " << c.conversion << " defense " << c.defenseHasBall;
    }
}

}  // namespace
}  // namespace tally
