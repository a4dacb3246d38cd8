// The field goal and extra point entry through its form: opening, each result
// of a field goal and of an extra point recorded through RecordPlay (the miss
// brought out to the 20, blocked kicks carried to a goal line), the blocker,
// duplicated numbers and the starting field goal kicker.
#include "core/entry/field_goal_entry.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"
#include "kick_and_penalty_entry_fixture.h"

namespace tally {
namespace {

using testing::H;
using testing::V;

struct KickCase {
    const char* what;
    YardLine snap;
    std::function<void(FieldGoalForm&)> fill;
    std::int32_t kickResult;
    std::int32_t scoreType;
    YardLine spotAfter;
    bool recordsTime;
    // GameState after the engine's shared rules
    GameState after;
    bool conversionPending;
    bool kickOffPending;
};

class FieldGoalEntryTest : public testing::KickAndPenaltyEntryTest {
  protected:
    FieldGoalEntryTest() {
        Situation(true, 3, 7, {20, V});  // home on the visitor's 20, fourth and 7
        game.home.starterFieldGoalKicker.Set("Kit Boone");
    }

    // A touchdown by home has just been recorded: the try from the visitor's 2.
    void TryPending() {
        Situation(true, 0, 2, {2, V});
        book.SetConversionPending(true);
        book.SetKickOffPending(false);
    }

    void RunCases(std::span<const KickCase> cases, bool conversionTry) {
        for (const KickCase& c : cases) {
            SCOPED_TRACE(c.what);
            game.plays.clear();
            Situation(true, conversionTry ? 0 : 3, conversionTry ? 2 : 7, c.snap);
            book.SetConversionPending(conversionTry);
            book.SetKickOffPending(false);  // one due refuses the kick (RecordPlay's guards)
            if (c.recordsTime) {
                clock.Answer("7", "45");
            }
            ASSERT_EQ(RecordFieldGoal(c.fill), RecordResult::kRecorded);
            const Play& p = game.plays.back();
            EXPECT_EQ(p.playType, conversionTry ? play_type::kExtraPoint : play_type::kFieldGoal);
            EXPECT_EQ(p.kickResult, c.kickResult);
            EXPECT_EQ(p.scoreType, c.scoreType);
            EXPECT_EQ(p.spotAfter, c.spotAfter);
            EXPECT_EQ(p.clockMinutes, c.recordsTime ? 7 : 0);
            EXPECT_EQ(clock.pending(), 0u);
            EXPECT_EQ(book.state, c.after);
            EXPECT_EQ(book.conversionPending(), c.conversionPending);
            EXPECT_EQ(book.kickOffPending(), c.kickOffPending);
        }
    }
};

TEST_F(FieldGoalEntryTest, OpensOnTheKickerAndTheSideOfTheBall) {
    EXPECT_EQ(FieldGoalEntryCaption(book), "Field Goal Attempt - Brenmoor");
    const FieldGoalEntryLists lists = FieldGoalLists(book);
    EXPECT_EQ(lists.kicker, PlayerListItems(game.home));
    EXPECT_EQ(lists.blocker, PlayerListItems(game.visitor));
    FieldGoalForm form = OpenFieldGoalEntry(book);
    EXPECT_EQ(form.kicker, (PickerForm{" 3", 1}));
    EXPECT_EQ(form.result, FieldGoalResult::kGood);
    EXPECT_FALSE(form.finalSpot.homeTicked);  // the ball is in the visitor's half

    TryPending();
    EXPECT_EQ(FieldGoalEntryCaption(book), "Extra Point Attempt - Brenmoor");
    Situation(true, 3, 7, {40, H});
    EXPECT_TRUE(OpenFieldGoalEntry(book).finalSpot.homeTicked);
}

TEST_F(FieldGoalEntryTest, RecordsEachResultOfAFieldGoal) {
    const auto result = [](FieldGoalResult r, SpotForm spot = {false, ""}) {
        return [r, spot](FieldGoalForm& f) {
            f.result = r;
            f.finalSpot = spot;
        };
    };
    using R = FieldGoalResult;
    // clang-format off
    const KickCase cases[] = {
        {"good", {20, V}, result(R::kGood),
         kick_result::kGood, score_type::kFieldGoal, {0, V}, false,
         {0, 0, 10, {35, H}, true}, false, true},
        {"good, snapped from the goal line", {0, V}, result(R::kGood),
         kick_result::kGood, score_type::kFieldGoal, {0, V}, false,
         {0, 0, 10, {35, H}, true}, false, true},
        {"wide left from the 12, no spot: out to the 20", {12, V}, result(R::kWideLeft),
         kick_result::kWideLeft, 0, {20, V}, true,
         {0, 0, 10, {20, V}, false}, false, false},
        {"short from the 30 stays at the 30", {30, V}, result(R::kShort),
         kick_result::kShort, 0, {30, V}, true,
         {0, 0, 10, {30, V}, false}, false, false},
        {"wide right, spot typed inside the 20", {25, V}, result(R::kWideRight, {false, "8"}),
         kick_result::kWideRight, 0, {20, V}, true,
         {0, 0, 10, {20, V}, false}, false, false},
        {"blocked, returned to the kicking team's goal line", {20, V}, result(R::kBlocked, {true, "G"}),
         kick_result::kBlockedFieldGoal, score_type::kTouchdownOnRunback, {0, H}, true,
         {0, 0, 2, {2, H}, false}, true, false},
        {"blocked, returned to the kicking team's 10 stays there", {20, V}, result(R::kBlocked, {true, "10"}),
         kick_result::kBlockedFieldGoal, 0, {10, H}, true,
         {0, 0, 10, {10, H}, false}, false, false},
        {"blocked, the defending team downed in its end zone", {20, V}, result(R::kBlocked, {false, "g"}),
         kick_result::kBlockedFieldGoal, score_type::kSafetyOnRunback, {0, V}, true,
         {0, 0, 10, {25, V}, false}, false, true},
    };
    // clang-format on
    RunCases(cases, false);
}

TEST_F(FieldGoalEntryTest, GoodFieldGoalFromThe20IsA37YardScore) {
    ASSERT_EQ(RecordFieldGoal([](FieldGoalForm&) {}), RecordResult::kRecorded);
    EXPECT_EQ(FieldGoalDistance(Last(), book.options()), 37);
    EXPECT_EQ(Last().players[kPasserSlot], Home(1));
    EXPECT_EQ(game.homeScore, 3);
    EXPECT_EQ(clock.opened.size(), 0u);
}

TEST_F(FieldGoalEntryTest, BlockedKickRecoveredInTheEndZoneByTheKickingTeam) {
    clock.Answer("", "");
    ASSERT_EQ(RecordFieldGoal([](FieldGoalForm& f) {
                  f.result = FieldGoalResult::kBlocked;
                  f.blocker = {"12", std::nullopt};
                  f.fumble = {true, false, {"9", std::nullopt}};
                  f.finalSpot.yardLine = "G";
              }),
              RecordResult::kRecorded);
    const Play& p = Last();
    EXPECT_EQ(p.scoreType, score_type::kTouchdown);
    EXPECT_EQ(p.turnoverType, turnover_type::kFumble);
    EXPECT_EQ(p.fumbleType, fumble_type::kLost);
    EXPECT_EQ(p.players[kTacklerSlot], Visitor(1));
    EXPECT_EQ(p.players[kRecoverySlot], Home(6));
    EXPECT_EQ(p.spotAfter, (YardLine{0, V}));
    EXPECT_EQ(game.homeScore, 6);
    EXPECT_TRUE(book.conversionPending());
}

TEST_F(FieldGoalEntryTest, RecordsEachResultOfAnExtraPoint) {
    const auto result = [](FieldGoalResult r, SpotForm spot = {false, ""}, FumbleForm fumble = {}) {
        return [r, spot, fumble](FieldGoalForm& f) {
            f.result = r;
            f.finalSpot = spot;
            f.fumble = fumble;
        };
    };
    using R = FieldGoalResult;
    const GameState homeKicksOff{0, 0, 10, {35, H}, true};
    const FumbleForm kickerRecovers{true, false, {"1", std::nullopt}};
    // clang-format off
    const KickCase cases[] = {
        {"good", {2, V}, result(R::kGood),
         kick_result::kGood, score_type::kExtraPoint, {0, V}, false, homeKicksOff, false, true},
        {"wide left: no Record Time, not brought out", {2, V}, result(R::kWideLeft),
         kick_result::kWideLeft, 0, {2, V}, false, homeKicksOff, false, true},
        // A try is worth two at most, and it ends like every try.
        {"blocked and returned by the defense", {2, V}, result(R::kBlocked, {true, "G"}),
         kick_result::kBlockedFieldGoal, score_type::kDefensiveTwoPointConversion, {0, H}, false,
         homeKicksOff, false, true},
        {"blocked, recovered in the end zone by the kicking team", {2, V},
         result(R::kBlocked, {false, "G"}, kickerRecovers),
         kick_result::kBlockedFieldGoal, score_type::kTwoPointConversion, {0, V}, false,
         homeKicksOff, false, true},
    };
    // clang-format on
    RunCases(cases, true);
}

TEST_F(FieldGoalEntryTest, BlockedExtraPointReturnScoresTwoForTheDefense) {
    TryPending();
    ASSERT_EQ(RecordFieldGoal([](FieldGoalForm& f) {
                  f.result = FieldGoalResult::kBlocked;
                  f.finalSpot = {true, "g"};
              }),
              RecordResult::kRecorded);
    EXPECT_EQ(game.visitorScore, 2);
    EXPECT_EQ(game.homeScore, 0);
    EXPECT_FALSE(book.conversionPending());
}

TEST_F(FieldGoalEntryTest, IndoorMissIsBroughtOutToThe15) {
    LeagueOptions indoor;
    indoor.indoorField = true;
    book.SetOptions(indoor);
    Situation(true, 3, 4, {12, V});
    clock.Answer("", "");
    ASSERT_EQ(RecordFieldGoal([](FieldGoalForm& f) { f.result = FieldGoalResult::kShort; }),
              RecordResult::kRecorded);
    EXPECT_EQ(Last().spotAfter, (YardLine{15, V}));
    EXPECT_EQ(book.state.spot, (YardLine{15, V}));
    EXPECT_EQ(FieldGoalDistance(Last(), indoor), 12 + 8 + 7);
}

TEST_F(FieldGoalEntryTest, BlockerIsFoundInTheDefendingRoster) {
    NewPlayTemplate(book);
    FieldGoalForm form = OpenFieldGoalEntry(book);
    form.blocker.numberText = "3";  // a home number only
    EXPECT_TRUE(FieldGoalEntryOk(book, services, form));
    EXPECT_TRUE(book.play.players[kTacklerSlot].name.empty());
    EXPECT_EQ(book.play.players[kTacklerSlot].number, 3);
}

TEST_F(FieldGoalEntryTest, DuplicatedNumbersStopOk) {
    struct Case {
        const char* message;
        std::function<void(FieldGoalForm&)> fill;
    };
    const Case cases[] = {
        {"Select Kicker from Drop Down List",
         [](FieldGoalForm& f) {
             f.kicker = {"22", std::nullopt};
         }},
        {"Select Blocker from Drop Down List",
         [](FieldGoalForm& f) {
             f.blocker = {"44", std::nullopt};
         }},
        {"Select Recoverer from Drop Down List",
         [](FieldGoalForm& f) {
             f.fumble = {true, false, {"22", std::nullopt}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fakes.prompter.ClearRecord();
        NewPlayTemplate(book);
        const GameState before = book.state;
        FieldGoalForm form = OpenFieldGoalEntry(book);
        form.result = FieldGoalResult::kWideLeft;
        c.fill(form);
        EXPECT_FALSE(FieldGoalEntryOk(book, services, form));
        EXPECT_EQ(fakes.prompter.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(book.state, before);
        EXPECT_EQ(book.play.playType, play_type::kNoPlay);
    }
    EXPECT_EQ(clock.opened.size(), 0u);
}

TEST_F(FieldGoalEntryTest, KickerBecomesTheStartingFieldGoalKicker) {
    ASSERT_EQ(RecordFieldGoal([](FieldGoalForm& f) {
                  f.kicker = {"9", 1};
              }),
              RecordResult::kRecorded);  // the typed number wins over the list
    EXPECT_EQ(Last().players[kPasserSlot], Home(6));
    EXPECT_EQ(game.home.starterFieldGoalKicker, "Ned Ames");
    EXPECT_EQ(game.home.starterKicker, "");  // the kick off's starter is another
}

}  // namespace
}  // namespace tally
