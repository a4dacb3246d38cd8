// The punt entry through its form: opening, the touchback button, each kind
// of punt recorded through RecordPlay, duplicated numbers and the starter.
#include "core/entry/punt_entry.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"
#include "kick_and_penalty_entry_fixture.h"

namespace tally {
namespace {

using testing::H;
using testing::V;

class PuntEntryTest : public testing::KickAndPenaltyEntryTest {
  protected:
    PuntEntryTest() {
        Situation(true, 3, 8, {30, H});  // home punts on fourth and 8 from its 30
        game.home.starterPunter.Set("Pat Rowe");
        game.visitor.starterPunter.Set("Vic Lane");
    }
};

TEST_F(PuntEntryTest, OpensOnThePunterAndTheReceivingHalf) {
    EXPECT_EQ(PuntEntryCaption(book), "Punt - Brenmoor");
    const PuntEntryLists lists = PuntLists(book);
    EXPECT_EQ(lists.punter, PlayerListItems(game.home));
    EXPECT_EQ(lists.tackler, lists.punter);
    EXPECT_EQ(lists.assist, lists.punter);
    EXPECT_EQ(lists.returner, PlayerListItems(game.visitor));
    PuntForm form = OpenPuntEntry(book);
    EXPECT_EQ(form.punter, (PickerForm{" 4", 2}));
    EXPECT_EQ(form.result, PuntResult::kReturned);
    EXPECT_FALSE(form.puntedTo.homeTicked);
    EXPECT_FALSE(form.finalSpot.homeTicked);
    EXPECT_FALSE(form.blocked);

    Situation(false, 3, 8, {30, V});
    EXPECT_EQ(PuntEntryCaption(book), "Punt - Ashford");
    form = OpenPuntEntry(book);
    EXPECT_EQ(form.punter, (PickerForm{" 8", 0}));
    EXPECT_TRUE(form.puntedTo.homeTicked);
    EXPECT_TRUE(form.finalSpot.homeTicked);
}

TEST_F(PuntEntryTest, TouchBackFillsTheYardLines) {
    for (bool indoor : {false, true}) {
        LeagueOptions options;
        options.indoorField = indoor;
        options.kickOffTouchBackTo = 30;  // a kick off's line: punts keep the 20
        PuntForm form = OpenPuntEntry(book);
        ClickPuntTouchBack(form, options);
        EXPECT_EQ(form.result, PuntResult::kTouchBack);
        EXPECT_EQ(form.puntedTo.yardLine, "0");
        EXPECT_EQ(form.finalSpot.yardLine, indoor ? "15" : "20");
    }
}

struct PuntCase {
    const char* what;
    std::function<void(PuntForm&)> fill;
    std::int32_t kickResult;
    std::int32_t scoreType;
    std::int32_t turnoverType;
    std::int32_t fumbleType;
    YardLine kickSpot;
    YardLine spotAfter;
    // GameState after the engine's shared rules
    bool homeBall;
    YardLine spot;
    bool conversionPending;
};

TEST_F(PuntEntryTest, RecordsEachKindOfPunt) {
    const LeagueOptions outdoor;
    const auto spots = [](const char* puntedTo, SpotForm finalSpot) {
        return [puntedTo, finalSpot](PuntForm& f) {
            f.puntedTo.yardLine = puntedTo;
            f.finalSpot = finalSpot;
        };
    };
    const auto recovered = [](const char* puntedTo, const char* finalLine) {
        return [=](PuntForm& f) {
            f.puntedTo.yardLine = puntedTo;
            f.finalSpot.yardLine = finalLine;
            f.fumble = {true, false, {"1", std::nullopt}};  // the punting team's box
        };
    };
    // clang-format off
    const PuntCase cases[] = {
        {"returned", spots("15", {false, "25"}),
         kick_result::kRunback, 0, 0, 0, {15, V}, {25, V}, false, {25, V}, false},
        {"touch back", [&](PuntForm& f) { ClickPuntTouchBack(f, outdoor); },
         kick_result::kTouchback, 0, 0, 0, {0, V}, {20, V}, false, {20, V}, false},
        {"downed by the kicking team",
         [](PuntForm& f) { f.result = PuntResult::kDownedByKickingTeam; f.puntedTo.yardLine = "6"; },
         kick_result::kDownedByKickingTeam, 0, 0, 0, {6, V}, {6, V}, false, {6, V}, false},
        {"out of bounds",
         [](PuntForm& f) { f.result = PuntResult::kOutOfBounds; f.puntedTo.yardLine = "11"; },
         kick_result::kOutOfBounds, 0, 0, 0, {11, V}, {11, V}, false, {11, V}, false},
        {"fair catch, only Final Spot given",
         [](PuntForm& f) { f.result = PuntResult::kFairCatch; f.finalSpot.yardLine = "31"; },
         kick_result::kFairCatch, 0, 0, 0, {31, V}, {31, V}, false, {31, V}, false},
        {"blocked with Returned still ticked",
         [](PuntForm& f) { f.blocked = true; f.puntedTo = {true, "22"}; f.finalSpot = {true, "18"}; },
         kick_result::kBlockedPunt, 0, 0, 0, {22, H}, {18, H}, false, {18, H}, false},
        {"returned for a touchdown", spots("20", {true, "g"}),
         kick_result::kRunback, score_type::kTouchdownOnRunback, 0, 0,
         {20, V}, {0, H}, false, {2, H}, true},
        {"returner downed in his end zone", spots("1", {false, "G"}),
         kick_result::kRunback, score_type::kSafetyOnRunback, 0, 0,
         {1, V}, {0, V}, false, {25, V}, false},
        {"punting team recovers a fumble on the return", recovered("15", "19"),
         kick_result::kRunback, 0, turnover_type::kFumble, fumble_type::kLost,
         {15, V}, {19, V}, true, {19, V}, false},
        {"punting team recovers in the end zone", recovered("5", "G"),
         kick_result::kRunback, score_type::kTouchdown, turnover_type::kFumble, fumble_type::kLost,
         {5, V}, {0, V}, true, {2, V}, true},
    };
    // clang-format on
    for (const PuntCase& c : cases) {
        SCOPED_TRACE(c.what);
        game.plays.clear();
        Situation(true, 3, 8, {30, H});
        book.SetConversionPending(false);
        book.SetKickOffPending(true);  // a punt also answers a pending kick off
        clock.Answer("3", "09");

        ASSERT_EQ(RecordPunt(c.fill), RecordResult::kRecorded);
        const Play& p = Last();
        EXPECT_EQ(p.playType, play_type::kPunt);
        EXPECT_EQ(p.kickResult, c.kickResult);
        EXPECT_EQ(p.scoreType, c.scoreType);
        EXPECT_EQ(p.turnoverType, c.turnoverType);
        EXPECT_EQ(p.fumbleType, c.fumbleType);
        EXPECT_EQ(p.kickSpot, c.kickSpot);
        EXPECT_EQ(p.spotAfter, c.spotAfter);
        EXPECT_EQ(p.players[kPasserSlot], Home(2));  // the starting punter
        EXPECT_EQ(p.clockMinutes, 3);
        EXPECT_EQ(p.clockSeconds, 9);
        EXPECT_EQ(book.state.homeHasBall, c.homeBall);
        EXPECT_EQ(book.state.spot, c.spot);
        EXPECT_EQ(book.conversionPending(), c.conversionPending);
        EXPECT_EQ(book.kickOffPending(), c.scoreType == score_type::kSafetyOnRunback);
        if (c.scoreType == 0) {
            EXPECT_EQ(book.state.down, 0);
            EXPECT_EQ(book.state.toGo, 10);
        }
    }
    EXPECT_EQ(clock.pending(), 0u);
}

TEST_F(PuntEntryTest, DistanceAndReturnOfAReturnedPunt) {
    clock.Answer("", "");
    ASSERT_EQ(RecordPunt([](PuntForm& f) {
                  f.returner = {"12", std::nullopt};
                  f.tackler = {"9", std::nullopt};
                  f.assist = {"00", 5};  // 00 only from the list
                  f.puntedTo.yardLine = "15";
                  f.finalSpot.yardLine = "25";
              }),
              RecordResult::kRecorded);
    const Play& p = Last();
    EXPECT_EQ(KickDistance(p, book.options()), 55);
    EXPECT_EQ(ReturnYards(p, book.options()), 10);
    EXPECT_EQ(p.players[kRusherSlot], Visitor(1));
    EXPECT_EQ(p.players[kTacklerSlot], Home(6));
    EXPECT_EQ(p.players[kAssistSlot], Home(5));
    EXPECT_EQ(p.downAfter, 3);  // as it stood; the engine gives the receiver first and 10
    EXPECT_EQ(book.state, (GameState{0, 0, 10, {25, V}, false}));

    // Only Final Spot given: no return.
    clock.Answer("", "");
    Situation(true, 3, 8, {30, H});
    ASSERT_EQ(RecordPunt([](PuntForm& f) { f.finalSpot.yardLine = "40"; }),
              RecordResult::kRecorded);
    EXPECT_EQ(ReturnYards(Last(), book.options()), 0);
    EXPECT_EQ(KickDistance(Last(), book.options()), 30);
}

TEST_F(PuntEntryTest, DuplicatedNumbersAndTheStartingPunter) {
    NewPlayTemplate(book);
    const GameState before = book.state;
    PuntForm form = OpenPuntEntry(book);
    form.finalSpot.yardLine = "30";
    form.punter = {"22", std::nullopt};
    EXPECT_FALSE(PuntEntryOk(book, services, form));
    EXPECT_EQ(fakes.prompter.messages(),
              std::vector<std::string>{"Select Kicker from Drop Down List"});
    EXPECT_EQ(fakes.prompter.asked()[0].title, "Number 22 is Duplicated in Roster");
    EXPECT_EQ(game.home.starterPunter, "Pat Rowe");  // the punter was not resolved

    form.punter.selected = 3;
    form.returner = {"44", std::nullopt};
    EXPECT_FALSE(PuntEntryOk(book, services, form));
    EXPECT_EQ(fakes.prompter.messages().back(), "Select Returner from Drop Down List");
    EXPECT_EQ(game.home.starterPunter, "Dee Marsh");  // written before the returner stopped OK
    EXPECT_EQ(book.state, before);

    form.returner.selected = 4;
    clock.Answer("", "");
    EXPECT_TRUE(PuntEntryOk(book, services, form));
    EXPECT_EQ(book.play.players[kRusherSlot], Visitor(4));
    EXPECT_FALSE(book.kickOffPending());
}

}  // namespace
}  // namespace tally
