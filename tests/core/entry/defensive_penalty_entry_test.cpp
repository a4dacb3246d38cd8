// The defensive penalty entry through its form: opening, the yards, down and
// distance proposed for each foul with its first-down question, and penalties
// recorded through RecordPlay, automatic first downs among them.
#include "core/entry/defensive_penalty_entry.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"
#include "kick_and_penalty_entry_fixture.h"

namespace tally {
namespace {

using testing::H;
using testing::V;

class DefensivePenaltyEntryTest : public testing::KickAndPenaltyEntryTest {
  protected:
    DefensivePenaltyEntryTest() { Situation(true, 2, 5, {40, H}); }  // third and 5 on the own 40
};

TEST_F(DefensivePenaltyEntryTest, OpensOnCodeOneForTheDefense) {
    EXPECT_EQ(DefensivePenaltyEntryCaption(book), "Defensive Penalty on Ashford");
    ASSERT_EQ(DefensivePenaltyItems().size(), 22u);
    EXPECT_EQ(DefensivePenaltyItems()[1], "Defensive Penalty");
    EXPECT_EQ(DefensivePenaltyItems()[5], "Holding/IllegalUseOfHands");
    EXPECT_EQ(DefensivePenaltyOnItems(book), PlayerListItems(game.visitor));
    NewPlayTemplate(book);
    const DefensivePenaltyForm form = OpenDefensivePenaltyEntry(book);
    EXPECT_EQ(form.penalty, 1);
    EXPECT_EQ(form.yards, "");
    EXPECT_EQ(form.resultingDown, "3");
    EXPECT_EQ(form.resultingToGo, "5");
}

TEST_F(DefensivePenaltyEntryTest, ChoosingAPenaltyProposesYardsDownAndDistance) {
    struct Case {
        const char* what;
        std::int32_t code;
        std::int32_t downBefore;
        std::int32_t toGoBefore;
        std::optional<bool> firstDownAnswer;  // the question is asked
        const char* yards;
        const char* down;
        const char* toGo;
    };
    const Case cases[] = {
        {"holding: automatic first down", 5, 2, 10, {}, "5", "1", "10"},
        {"roughing the passer on second and 20", 7, 1, 20, {}, "15", "1", "10"},
        {"roughing the kicker", 8, 3, 12, {}, "15", "1", "10"},
        {"piling on", 9, 0, 10, {}, "15", "1", "10"},
        {"offside, exactly the distance, Yes", 2, 2, 5, true, "5", "1", "10"},
        {"offside, exactly the distance, No", 2, 2, 5, false, "5", "3", "0"},
        {"offside, short of the distance", 2, 2, 8, {}, "5", "3", "3"},
        {"pass interference beyond the distance", 4, 1, 10, {}, "15", "1", "10"},
        {"tripping", 18, 0, 12, {}, "10", "1", "2"},
        {"unnecessary roughness", 10, 1, 20, {}, "15", "2", "5"},
        {"no penalty", 0, 3, 3, {}, "0", "4", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes.prompter.ClearRecord();
        Situation(true, c.downBefore, c.toGoBefore, {40, H});
        NewPlayTemplate(book);
        DefensivePenaltyForm form = OpenDefensivePenaltyEntry(book);
        if (c.firstDownAnswer) {
            fakes.prompter.AnswerYesNo(*c.firstDownAnswer, "Did Play Result in First Down");
        }
        ChooseDefensivePenalty(form, book.play, c.code, fakes.prompter);
        EXPECT_EQ(form.penalty, c.code);
        EXPECT_EQ(form.yards, c.yards);
        EXPECT_EQ(form.resultingDown, c.down);
        EXPECT_EQ(form.resultingToGo, c.toGo);
        ASSERT_EQ(fakes.prompter.asked().size(), c.firstDownAnswer ? 1u : 0u);
        if (c.firstDownAnswer) {
            EXPECT_EQ(fakes.prompter.asked()[0].title, "First Down?");
        }
    }
}

struct DefensiveCase {
    const char* what;
    std::int32_t downBefore;
    std::int32_t toGoBefore;
    std::optional<bool> firstDownAnswer;  // to the question asked while choosing
    std::function<void(DefensivePenaltyForm&, const Play&, Prompter&)> fill;
    YardLine spotAfter;
    std::int32_t down;
    std::int32_t toGo;
    std::int32_t firstDownType;
};

TEST_F(DefensivePenaltyEntryTest, RecordsPenaltiesThroughTheForm) {
    const auto choose = [](std::int32_t code) {
        return [code](DefensivePenaltyForm& f, const Play& p, Prompter& prompter) {
            ChooseDefensivePenalty(f, p, code, prompter);
        };
    };
    constexpr std::int32_t kByPenalty = first_down_type::kByPenalty;
    using Form = DefensivePenaltyForm;
    // clang-format off
    const DefensiveCase cases[] = {
        {"holding on third and 10 keeps its automatic first down", 2, 10, {}, choose(5),
         {45, H}, 0, 10, kByPenalty},
        {"offside for exactly the distance, Yes", 2, 5, true, choose(2),
         {45, H}, 0, 10, kByPenalty},
        {"offside for exactly the distance, No", 2, 5, false, choose(2),
         {45, H}, 2, 0, 0},
        {"offside on first and 10 is no new first down", 0, 10, {}, choose(2),
         {45, H}, 0, 5, 0},
        {"offside on first and 3 is", 0, 3, {}, choose(2),
         {45, H}, 0, 10, kByPenalty},
        {"pass interference to a typed spot", 1, 10, {},
         [](Form& f, const Play& p, Prompter& ask) {
             ChooseDefensivePenalty(f, p, 4, ask);
             f.finalSpot = {false, "20"};
         },
         {20, V}, 0, 10, kByPenalty},
        {"a typed spot keeps the scorer's down and distance", 1, 12, {},
         [](Form& f, const Play& p, Prompter& ask) {
             ChooseDefensivePenalty(f, p, 18, ask);
             f.finalSpot = {false, "45"};
             f.resultingDown = "3";
             f.resultingToGo = "5";
         },
         {45, V}, 2, 5, 0},
        {"yards typed over the proposal are worked out again", 2, 5, false,
         [](Form& f, const Play& p, Prompter& ask) { ChooseDefensivePenalty(f, p, 2, ask); f.yards = "8"; },
         {48, H}, 0, 10, kByPenalty},
        {"fewer yards typed than proposed", 2, 5, {},
         [](Form& f, const Play& p, Prompter& ask) { ChooseDefensivePenalty(f, p, 4, ask); f.yards = "2"; },
         {42, H}, 2, 3, 0},
        {"nothing chosen or typed: the ball and the distance stay", 2, 5, {},
         [](Form&, const Play&, Prompter&) {},
         {40, H}, 2, 5, 0},
    };
    // clang-format on
    for (const DefensiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        game.plays.clear();
        fakes.prompter.ClearRecord();
        fakes.sound.cues.clear();
        Situation(true, c.downBefore, c.toGoBefore, {40, H});
        if (c.firstDownAnswer) {
            fakes.prompter.AnswerYesNo(*c.firstDownAnswer, "Did Play Result in First Down");
        }
        ASSERT_EQ(RecordDefensivePenalty([&](DefensivePenaltyForm& f) {
                      f.penaltyOn = {"44", std::nullopt};
                      c.fill(f, book.play, fakes.prompter);
                  }),
                  RecordResult::kRecorded);
        // Only the question while choosing; OK asks nothing.
        EXPECT_EQ(fakes.prompter.asked().size(), c.firstDownAnswer ? 1u : 0u);
        const Play& p = Last();
        EXPECT_EQ(p.playType, play_type::kDefensivePenalty);
        EXPECT_EQ(p.spotAfter, c.spotAfter);
        EXPECT_EQ(p.downAfter, c.down);
        EXPECT_EQ(p.toGoAfter, c.toGo);
        EXPECT_EQ(p.firstDownType, c.firstDownType);
        EXPECT_EQ(p.players[kRusherSlot], Visitor(3));  // the first of the two 44s
        EXPECT_EQ(p.defPenaltyYards, 0);
        EXPECT_EQ(book.state, (GameState{0, c.down, c.toGo, c.spotAfter, true}));
        EXPECT_EQ(fakes.sound.cues, (std::vector<int>{604, 601}));
    }
    EXPECT_EQ(clock.opened.size(), 0u);
}

TEST_F(DefensivePenaltyEntryTest, ForAVisitingOffenseTheBallMovesTowardTheHomeGoal) {
    Situation(false, 1, 10, {45, V});  // the visitor on its own 45
    ASSERT_EQ(RecordDefensivePenalty([&](DefensivePenaltyForm& f) {
                  ChooseDefensivePenalty(f, book.play, 9, fakes.prompter);
                  f.penaltyOn = {"00", 5};
              }),
              RecordResult::kRecorded);
    EXPECT_EQ(Last().defPenalty, 9);
    EXPECT_EQ(Last().spotAfter, (YardLine{40, H}));
    EXPECT_EQ(NetGain(Last(), book.options()), 15);
    EXPECT_EQ(Last().players[kRusherSlot], Home(5));
    EXPECT_EQ(book.state, (GameState{0, 0, 10, {40, H}, false}));
}

}  // namespace
}  // namespace tally
