// The down-and-distance rule after a rush or pass that kept the ball.
#include <gtest/gtest.h>

#include <optional>

#include "core/entry/down_and_distance.h"
#include "core/model/codes.h"
#include "engine_printers.h"
#include "scripted_prompter.h"

namespace tally {
namespace {

using testing::ScriptedPrompter;

struct Case {
    const char* what;
    std::int32_t down;  // 0-based
    std::int32_t toGo;
    std::int32_t toYard;         // home offense from its own 30 to this own-half yard
    std::optional<bool> answer;  // the first-down question, when it is asked
    std::int32_t downAfter, toGoAfter, firstDownType, turnoverType;
};

const Case kCases[] = {
    {"longer than the distance", 1, 7, 38, {}, 0, 10, 1, 0},
    {"short of the distance", 0, 10, 34, {}, 1, 6, 0, 0},
    {"a loss adds to the distance", 2, 5, 27, {}, 3, 8, 0, 0},
    {"exactly the distance, Yes", 2, 4, 34, true, 0, 10, 1, 0},
    {"exactly the distance, No", 2, 4, 34, false, 3, 0, 0, 0},
    {"fourth down short", 3, 6, 33, {}, 3, 6, 0, turnover_type::kOnDowns},
    {"fourth down exactly, No", 3, 3, 33, false, 3, 3, 0, turnover_type::kOnDowns},
    {"fourth down exactly, Yes", 3, 3, 33, true, 0, 10, 1, 0},
    {"fourth down converted", 3, 2, 40, {}, 0, 10, 1, 0},
    {"no gain with nothing to go asks", 1, 0, 30, false, 2, 0, 0, 0},
};

TEST(DownAndDistance, Table) {
    const LeagueOptions options;
    for (const Case& c : kCases) {
        ScriptedPrompter prompter;
        if (c.answer) {
            prompter.AnswerYesNo(*c.answer, "Did Play Result in First Down");
        }
        Play play;
        play.homeHasBall = 1;
        play.toGoBefore = c.toGo;
        play.downBefore = c.down;
        play.spotBefore = {30, YardLine::kHomeHalf};
        play.spotAfter = {c.toYard, YardLine::kHomeHalf};
        GameState state;
        state.down = c.down;
        state.toGo = c.toGo;
        ApplyDownAndDistance(play, state, options, prompter);
        EXPECT_EQ(state.down, c.downAfter) << c.what;
        EXPECT_EQ(state.toGo, c.toGoAfter) << c.what;
        EXPECT_EQ(play.downAfter, c.downAfter) << c.what;
        EXPECT_EQ(play.toGoAfter, c.toGoAfter) << c.what;
        EXPECT_EQ(play.firstDownType, c.firstDownType) << c.what;
        EXPECT_EQ(play.turnoverType, c.turnoverType) << c.what;
        if (c.answer) {
            ASSERT_EQ(prompter.asked().size(), 1u) << c.what;
            EXPECT_EQ(prompter.asked()[0].title, "First Down?");
        }
    }
}

TEST(DownAndDistance, FourthDownScoreShortOfTheDistanceIsNoTurnover) {
    struct Case {
        std::int32_t scoreType;
        YardLine from, to;
        std::int32_t toGo;
        std::optional<bool> answer;
    };
    // Fourth and 8 on the visitor 5 (the spot moved by Ball On), run in for a
    // touchdown; fourth and 3 from the home 2, thrown for a safety.
    const Case cases[] = {
        {score_type::kTouchdown, {5, YardLine::kVisitorHalf}, {0, YardLine::kVisitorHalf}, 8, {}},
        {score_type::kSafety, {2, YardLine::kHomeHalf}, {0, YardLine::kHomeHalf}, 3, {}},
    };
    for (const Case& c : cases) {
        ScriptedPrompter prompter;
        if (c.answer) {
            prompter.AnswerYesNo(*c.answer, "Did Play Result in First Down");
        }
        Play play;
        play.homeHasBall = 1;
        play.toGoBefore = c.toGo;
        play.scoreType = c.scoreType;
        play.spotBefore = c.from;
        play.spotAfter = c.to;
        GameState state;
        state.down = 3;
        ApplyDownAndDistance(play, state, LeagueOptions{}, prompter);
        EXPECT_EQ(play.turnoverType, turnover_type::kNone) << c.scoreType;
        EXPECT_EQ(play.firstDownType, first_down_type::kNone) << c.scoreType;
    }
}

TEST(DownAndDistance, VisitorGainAcrossMidfield) {
    // Visitor ball on its own 45, gains 12 to the home 43: first down.
    ScriptedPrompter prompter;
    Play play;
    play.homeHasBall = 0;
    play.toGoBefore = 10;
    play.spotBefore = {45, YardLine::kVisitorHalf};
    play.spotAfter = {43, YardLine::kHomeHalf};
    GameState state;
    state.homeHasBall = false;
    state.down = 2;
    ApplyDownAndDistance(play, state, LeagueOptions{}, prompter);
    EXPECT_EQ(state.down, 0);
    EXPECT_EQ(play.firstDownType, first_down_type::kFirstDown);
}

}  // namespace
}  // namespace tally
