// The offensive penalty entry through its form: opening, the yards and
// distance proposed for each foul, and penalties recorded through RecordPlay.
#include "core/entry/offensive_penalty_entry.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"
#include "kick_and_penalty_entry_fixture.h"

namespace tally {
namespace {

using testing::H;
using testing::V;

class OffensivePenaltyEntryTest : public testing::KickAndPenaltyEntryTest {
  protected:
    OffensivePenaltyEntryTest() { Situation(true, 1, 6, {40, H}); }  // second and 6 on the own 40
};

TEST_F(OffensivePenaltyEntryTest, OpensOnCodeOneWithNothingProposed) {
    EXPECT_EQ(OffensivePenaltyEntryCaption(book), "Offensive Penalty on Brenmoor");
    ASSERT_EQ(OffensivePenaltyItems().size(), 31u);
    EXPECT_EQ(OffensivePenaltyItems()[1], "Offensive Penalty");
    EXPECT_EQ(OffensivePenaltyItems()[27], "Kick Off Out Of Bounds");
    EXPECT_EQ(OffensivePenaltyOnItems(book), PlayerListItems(game.home));

    NewPlayTemplate(book);
    book.state.toGo = 7;  // changed by the To Go button after the template was filled
    const OffensivePenaltyForm form = OpenOffensivePenaltyEntry(book);
    EXPECT_EQ(book.play.toGoBefore, 7);
    EXPECT_EQ(form.penalty, 1);
    EXPECT_EQ(form.yards, "");
    EXPECT_EQ(form.resultingDown, "2");
    EXPECT_EQ(form.resultingToGo, "7");
    EXPECT_TRUE(form.finalSpot.homeTicked);
    EXPECT_EQ(form.finalSpot.yardLine, "");

    Situation(false, 0, 10, {40, H});
    EXPECT_EQ(OffensivePenaltyEntryCaption(book), "Offensive Penalty on Ashford");
    EXPECT_EQ(OffensivePenaltyOnItems(book), PlayerListItems(game.visitor));
}

TEST_F(OffensivePenaltyEntryTest, ChoosingAPenaltyProposesItsYardsAndTheDistance) {
    struct Case {
        std::int32_t code;
        const char* yards;
        const char* toGo;  // toGoBefore 6
    };
    const Case cases[] = {{0, "0", "6"},    {1, "5", "11"},   {4, "10", "16"},  {12, "15", "21"},
                          {13, "15", "21"}, {14, "10", "16"}, {15, "10", "16"}, {18, "15", "21"},
                          {21, "15", "21"}, {22, "15", "21"}, {27, "5", "11"},  {28, "10", "16"},
                          {30, "5", "11"}};
    NewPlayTemplate(book);
    for (const Case& c : cases) {
        SCOPED_TRACE(OffensivePenaltyItems()[c.code]);
        OffensivePenaltyForm form = OpenOffensivePenaltyEntry(book);
        form.resultingDown = "3";  // whatever the scorer typed there stays
        ChooseOffensivePenalty(form, book.play, c.code);
        EXPECT_EQ(form.penalty, c.code);
        EXPECT_EQ(form.yards, c.yards);
        EXPECT_EQ(form.resultingToGo, c.toGo);
        EXPECT_EQ(form.resultingDown, "3");
    }
}

struct OffensiveCase {
    const char* what;
    bool homeBall;
    std::function<void(OffensivePenaltyForm&, const Play&)> fill;
    std::int32_t code;
    YardLine spotAfter;
    std::int32_t down;
    std::int32_t toGo;
};

TEST_F(OffensivePenaltyEntryTest, RecordsPenaltiesThroughTheForm) {
    using Form = OffensivePenaltyForm;
    // clang-format off
    const OffensiveCase cases[] = {
        {"holding, no spot: the yards move the ball back", true,
         [](Form& f, const Play& p) { ChooseOffensivePenalty(f, p, 4); },
         4, {30, H}, 1, 16},
        {"holding with the spot typed", true,
         [](Form& f, const Play& p) { ChooseOffensivePenalty(f, p, 4); f.finalSpot.yardLine = "35"; },
         4, {35, H}, 1, 16},
        {"to go emptied: the distance less the gain", true,
         [](Form& f, const Play& p) { ChooseOffensivePenalty(f, p, 2); f.resultingToGo.clear(); },
         2, {35, H}, 1, 11},
        {"nothing chosen or typed: the ball and the distance stay", true,
         [](Form&, const Play&) {},
         1, {40, H}, 1, 6},
        {"a visiting offense clipping: back across midfield", false,
         [](Form& f, const Play& p) { ChooseOffensivePenalty(f, p, 13); f.resultingDown = "1"; },
         13, {45, V}, 0, 21},
    };
    // clang-format on
    for (const OffensiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        game.plays.clear();
        fakes.sound.cues.clear();
        Situation(c.homeBall, 1, 6, {40, H});
        ASSERT_EQ(RecordOffensivePenalty([&](OffensivePenaltyForm& f) {
                      f.penaltyOn = {"9", std::nullopt};
                      c.fill(f, book.play);
                  }),
                  RecordResult::kRecorded);
        const Play& p = Last();
        EXPECT_EQ(p.playType, play_type::kOffensivePenalty);
        EXPECT_EQ(p.offPenalty, c.code);
        EXPECT_EQ(p.spotAfter, c.spotAfter);
        EXPECT_EQ(p.downAfter, c.down);
        EXPECT_EQ(p.toGoAfter, c.toGo);
        EXPECT_EQ(p.firstDownType, first_down_type::kNone);
        EXPECT_EQ(p.offPenaltyYards, 0);  // the yardage is the play's net gain
        // The engine leaves possession, down, distance and spot as the entry set them.
        EXPECT_EQ(book.state, (GameState{0, c.down, c.toGo, c.spotAfter, c.homeBall}));
        EXPECT_EQ(fakes.sound.cues, (std::vector<int>{604, 601}));
        if (c.homeBall) {
            EXPECT_EQ(p.players[kRusherSlot], Home(6));
        } else {
            EXPECT_TRUE(p.players[kRusherSlot].name.empty());  // no 9 on the visitor roster
            EXPECT_EQ(p.players[kRusherSlot].number, 9);
            EXPECT_EQ(NetGain(p, book.options()), -15);
        }
    }
    EXPECT_TRUE(fakes.prompter.asked().empty());
    EXPECT_EQ(clock.opened.size(), 0u);
}

}  // namespace
}  // namespace tally
