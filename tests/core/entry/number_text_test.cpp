// Reading number edits and yard line edits as the scorer typed them.
#include <gtest/gtest.h>

#include <optional>

#include "core/entry/number_text.h"
#include "core/entry/yard_line_text.h"

namespace tally {
namespace {

TEST(NumberText, ReadsTheUniformNumberEdit) {
    struct Case {
        const char* text;
        std::int32_t number;
    } const cases[] = {
        {"", kNoNumberTyped}, {"00", -1}, {"0", 0},   {"7", 7},     {" 7", 7},
        {"12", 12},           {"-3", -3}, {"+4", 4},  {"12ab", 12}, {"abc", 0},
        {"000", 0},           {"007", 7}, {" 00", 0}, {"101", 101}, {"-", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadNumberText(c.text), c.number) << '"' << c.text << '"';
    }
}

TEST(NumberText, HugeNumbersSaturateInsteadOfOverflowing) {
    EXPECT_EQ(ReadDecimal("99999999999999999999"), 2147483647);
    EXPECT_EQ(ReadDecimal("-99999999999999999999"), -2147483647 - 1);
    EXPECT_EQ(ReadDecimal("2147483647"), 2147483647);
    EXPECT_EQ(ReadDecimal(""), 0);
}

TEST(YardLineText, GoalLineLimitsAndEmptyText) {
    struct Case {
        const char* text;
        int halfLength;
        std::optional<std::int32_t> yard;
    } const cases[] = {
        {"g5", 50, 0},           {"G", 50, 0},   {"goal", 25, 0},        {"75", 50, 50},
        {"75", 25, 25},          {"50", 50, 50}, {"-3", 50, 0},          {"abc", 50, 0},
        {"12", 50, 12},          {" 9", 50, 9},  {"", 50, std::nullopt}, {"x1", 50, 0},
        {"99999999999", 50, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadYardLineText(c.text, c.halfLength), c.yard)
            << '"' << c.text << "\" half " << c.halfLength;
    }
}

TEST(YardLineText, RadioButtonsNameTheHalf) {
    EXPECT_EQ((SpotForm{true, "10"}.side()), YardLine::kHomeHalf);
    EXPECT_EQ((SpotForm{false, "10"}.side()), YardLine::kVisitorHalf);
    EXPECT_TRUE(SpotFormOnSide(YardLine::kHomeHalf).homeTicked);
    EXPECT_FALSE(SpotFormOnSide(YardLine::kVisitorHalf).homeTicked);
}

}  // namespace
}  // namespace tally
