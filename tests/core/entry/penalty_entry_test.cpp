// What both penalty entries share: the penalized player found by number
// without a warning, and resulting downs and distances kept within the field.
#include "core/entry/penalty_entry.h"

#include <gtest/gtest.h>

#include "kick_and_penalty_entry_fixture.h"

namespace tally {
namespace {

using testing::H;

class PenaltyEntryTest : public testing::KickAndPenaltyEntryTest {};

TEST_F(PenaltyEntryTest, PenalizedPlayerByNumberThenByList) {
    struct Case {
        PickerForm picker;
        Player expected;
    };
    Player numberSeven;
    numberSeven.number = 7;
    const Case cases[] = {
        {{"22", std::nullopt}, Home(3)},  // carried twice: the first, without a warning
        {{"22", 4}, Home(3)},             // a typed number wins over the list
        {{"7", std::nullopt}, numberSeven},
        {{"00", 5}, Home(5)},
        {{"", 2}, Home(2)},
        {{"101", 0}, Home(0)},
        {{"-4", std::nullopt}, Player{}},
        {{"", std::nullopt}, Player{}},
        {{"", 99}, Player{}},  // a selection beyond the roster is none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker.numberText);
        Player slot = Home(6);
        ResolvePenalizedPlayer(c.picker, game.home, slot);
        EXPECT_EQ(slot, c.expected);
    }
}

TEST_F(PenaltyEntryTest, ResultingDownAndToGoStayOnTheField) {
    struct Case {
        const char* down;
        const char* toGo;
        std::int32_t stateDown;
        std::int32_t stateToGo;
    };
    // clang-format off
    const Case cases[] = {
        {"2", "16", 1, 16},
        {"0", "5", 0, 5},
        {"9", "5", 3, 5},
        {"abc", "5", 0, 5},
        {"3", "-4", 2, 0},
        {"3", "500", 2, 100},
        {"", "", 1, 6},  // both empty: the down at the snap, the distance less the gain
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.down << "\" \"" << c.toGo << '"');
        Situation(true, 1, 6, {40, H});
        NewPlayTemplate(book);
        OffensivePenaltyForm form = OpenOffensivePenaltyEntry(book);
        form.resultingDown = c.down;
        form.resultingToGo = c.toGo;
        EXPECT_TRUE(OffensivePenaltyEntryOk(book, services, form));
        EXPECT_EQ(book.state.down, c.stateDown);
        EXPECT_EQ(book.state.toGo, c.stateToGo);
        EXPECT_EQ(book.play.downAfter, c.stateDown);
        EXPECT_EQ(book.play.toGoAfter, c.stateToGo);
    }
}

}  // namespace
}  // namespace tally
