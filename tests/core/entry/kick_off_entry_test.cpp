// The kick off entry through its form: opening, the result buttons' yard
// lines, the onside boxes, every kind of kick off recorded through RecordPlay,
// the re-kick after a kick out of bounds, duplicated numbers and the starter.
#include "core/entry/kick_off_entry.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"
#include "kick_and_penalty_entry_fixture.h"

namespace tally {
namespace {

using testing::H;
using testing::V;

class KickOffEntryTest : public testing::KickAndPenaltyEntryTest {
  protected:
    KickOffEntryTest() {
        Situation(true, 0, 10, {35, H});  // home kicks from its 35
        book.SetKickOffPending(true);
        game.home.starterKicker.Set("Kit Boone");
    }
};

TEST_F(KickOffEntryTest, OpensOnTheKickerAndTheReceivingHalf) {
    EXPECT_EQ(KickOffEntryCaption(book), "Brenmoor Kicks Off");
    const KickOffEntryLists lists = KickOffLists(book);
    EXPECT_EQ(lists.kicker, PlayerListItems(game.home));
    EXPECT_EQ(lists.tackler, lists.kicker);
    EXPECT_EQ(lists.assist, lists.kicker);
    EXPECT_EQ(lists.returner, PlayerListItems(game.visitor));

    KickOffForm form = OpenKickOffEntry(book);
    EXPECT_EQ(form.kicker, (PickerForm{" 3", 1}));
    EXPECT_EQ(form.result, KickOffResult::kReturned);
    EXPECT_FALSE(form.kickedTo.homeTicked);
    EXPECT_FALSE(form.finalSpot.homeTicked);
    EXPECT_FALSE(form.onsideSuccessful || form.onsideUnsuccessful);

    Situation(false, 0, 10, {35, V});  // the visitor kicks: the home radios, no starter
    EXPECT_EQ(KickOffEntryCaption(book), "Ashford Kicks Off");
    form = OpenKickOffEntry(book);
    EXPECT_TRUE(form.kickedTo.homeTicked);
    EXPECT_TRUE(form.finalSpot.homeTicked);
    EXPECT_EQ(form.kicker, PickerForm{});
}

TEST_F(KickOffEntryTest, ResultButtonsFillTheYardLines) {
    struct Case {
        bool indoor;
        int leagueTouchBack;
        bool touchBack;  // else Kicked Out Of Bounds
        const char* finalLine;
    };
    // The league's touch-back line moves Touch Back only, and only outdoors.
    for (const Case& c :
         {Case{false, 20, true, "20"}, Case{false, 20, false, "35"}, Case{false, 30, true, "30"},
          Case{false, 25, false, "35"}, Case{true, 20, true, "15"}, Case{true, 35, true, "15"},
          Case{true, 20, false, "15"}}) {
        SCOPED_TRACE(::testing::Message() << "indoor " << c.indoor << " league touch back "
                                          << c.leagueTouchBack << " touch back " << c.touchBack);
        LeagueOptions options;
        options.indoorField = c.indoor;
        options.kickOffTouchBackTo = c.leagueTouchBack;
        KickOffForm form = OpenKickOffEntry(book);
        form.kickedTo.yardLine = "12";
        if (c.touchBack) {
            ClickKickOffTouchBack(form, options);
        } else {
            ClickKickOffOutOfBounds(form, options);
        }
        EXPECT_EQ(form.result,
                  c.touchBack ? KickOffResult::kTouchBack : KickOffResult::kOutOfBounds);
        EXPECT_EQ(form.kickedTo.yardLine, "0");
        EXPECT_EQ(form.finalSpot.yardLine, c.finalLine);
    }
}

TEST_F(KickOffEntryTest, OnsideBoxesExcludeEachOther) {
    KickOffForm form;
    ClickOnsideBox(form, OnsideBox::kSuccessful);
    EXPECT_TRUE(form.onsideSuccessful);
    ClickOnsideBox(form, OnsideBox::kUnsuccessful);
    EXPECT_FALSE(form.onsideSuccessful);
    EXPECT_TRUE(form.onsideUnsuccessful);
    ClickOnsideBox(form, OnsideBox::kUnsuccessful);  // unticking leaves both clear
    EXPECT_FALSE(form.onsideSuccessful || form.onsideUnsuccessful);
    // New entries store the code whose name says what happened.
    EXPECT_EQ(OnsideKickResult(OnsideBox::kSuccessful), kick_result::kOnsideSuccessful);
    EXPECT_EQ(OnsideKickResult(OnsideBox::kUnsuccessful), kick_result::kOnsideUnsuccessful);
}

struct KickOffCase {
    const char* what;
    std::function<void(KickOffForm&)> fill;
    std::int32_t playType;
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
    bool kickOffPending;
};

TEST_F(KickOffEntryTest, RecordsEachKindOfKickOff) {
    const LeagueOptions outdoor;
    const auto spots = [](const char* kickedTo, SpotForm finalSpot) {
        return [kickedTo, finalSpot](KickOffForm& f) {
            f.kickedTo.yardLine = kickedTo;
            f.finalSpot = finalSpot;
        };
    };
    const auto withFumble = [](const char* kickedTo, const char* finalLine, FumbleForm fumble) {
        return [=](KickOffForm& f) {
            f.kickedTo.yardLine = kickedTo;
            f.finalSpot.yardLine = finalLine;
            f.fumble = fumble;
        };
    };
    const FumbleForm kickerRecovers{true, false, {"9", std::nullopt}};
    const FumbleForm returnerRecovers{false, true, {"12", std::nullopt}};
    constexpr std::int32_t kKick = play_type::kKickOff;
    constexpr std::int32_t kOnside = play_type::kOnsideKick;
    // clang-format off
    const KickOffCase cases[] = {
        {"returned", spots("5", {false, "30"}),
         kKick, kick_result::kRunback, 0, 0, 0, {5, V}, {30, V}, false, {30, V}, false, false},
        {"touch back", [&](KickOffForm& f) { ClickKickOffTouchBack(f, outdoor); },
         kKick, kick_result::kTouchback, 0, 0, 0, {0, V}, {20, V}, false, {20, V}, false, false},
        {"fair catch, only Kicked To given",
         [](KickOffForm& f) { f.result = KickOffResult::kFairCatch; f.kickedTo.yardLine = "10"; },
         kKick, kick_result::kFairCatch, 0, 0, 0, {10, V}, {10, V}, false, {10, V}, false, false},
        {"only Final Spot given", spots("", {false, "25"}),
         kKick, kick_result::kRunback, 0, 0, 0, {25, V}, {25, V}, false, {25, V}, false, false},
        {"returned for a touchdown", spots("3", {true, "G"}),
         kKick, kick_result::kRunback, score_type::kTouchdownOnRunback, 0, 0,
         {3, V}, {0, H}, false, {2, H}, true, false},
        {"returner downed in his end zone", spots("g", {false, "goal"}),
         kKick, kick_result::kRunback, score_type::kSafetyOnRunback, 0, 0,
         {0, V}, {0, V}, false, {25, V}, false, true},
        {"kicking team recovers in the end zone", withFumble("2", "G", kickerRecovers),
         kKick, kick_result::kRunback, score_type::kTouchdown, turnover_type::kFumble,
         fumble_type::kLost, {2, V}, {0, V}, true, {2, V}, true, false},
        {"receiving team keeps its fumble", withFumble("5", "28", returnerRecovers),
         kKick, kick_result::kRunback, 0, 0, fumble_type::kRetained,
         {5, V}, {28, V}, false, {28, V}, false, false},
        {"kicking team recovers a fumble", withFumble("5", "28", kickerRecovers),
         kKick, kick_result::kRunback, 0, turnover_type::kFumble, fumble_type::kLost,
         {5, V}, {28, V}, true, {28, V}, false, false},
        {"onside kick recovered by the kicking team",
         [](KickOffForm& f) { f.kickedTo = {true, "46"}; f.onsideSuccessful = true; },
         kOnside, kick_result::kOnsideSuccessful, 0, 0, 0, {46, H}, {46, H}, true, {46, H}, false, false},
        {"onside kick lost",
         [](KickOffForm& f) { f.kickedTo = {true, "45"}; f.onsideUnsuccessful = true; },
         kOnside, kick_result::kOnsideUnsuccessful, 0, 0, 0, {45, H}, {45, H}, false, {45, H}, false, false},
    };
    // clang-format on
    for (const KickOffCase& c : cases) {
        SCOPED_TRACE(c.what);
        game.plays.clear();
        Situation(true, 0, 10, {35, H});
        book.SetKickOffPending(true);
        book.SetConversionPending(false);
        clock.Answer("12", "34");

        ASSERT_EQ(RecordKickOff(c.fill), RecordResult::kRecorded);
        ASSERT_EQ(game.plays.size(), 1u);
        const Play& p = Last();
        EXPECT_EQ(p.playType, c.playType);
        EXPECT_EQ(p.kickResult, c.kickResult);
        EXPECT_EQ(p.scoreType, c.scoreType);
        EXPECT_EQ(p.turnoverType, c.turnoverType);
        EXPECT_EQ(p.fumbleType, c.fumbleType);
        EXPECT_EQ(p.kickSpot, c.kickSpot);
        EXPECT_EQ(p.spotAfter, c.spotAfter);
        EXPECT_EQ(p.spotBefore, (YardLine{35, H}));
        EXPECT_EQ(p.players[kPasserSlot], Home(1));  // the starting kicker, preselected
        EXPECT_EQ(p.clockMinutes, 12);
        EXPECT_EQ(p.clockSeconds, 34);
        EXPECT_EQ(book.state.homeHasBall, c.homeBall);
        EXPECT_EQ(book.state.spot, c.spot);
        EXPECT_EQ(book.conversionPending(), c.conversionPending);
        EXPECT_EQ(book.kickOffPending(), c.kickOffPending);
        if (c.fumbleType != 0) {
            EXPECT_EQ(p.players[kRecoverySlot], c.turnoverType != 0 ? Home(6) : Visitor(1));
        }
    }
    EXPECT_EQ(clock.pending(), 0u);
}

TEST_F(KickOffEntryTest, ReturnYardsRunFromTheKickedToSpot) {
    clock.Answer("", "");
    ASSERT_EQ(RecordKickOff([](KickOffForm& f) {
                  f.returner = {"30", std::nullopt};
                  f.kickedTo.yardLine = "2";
                  f.finalSpot = {true, "45"};  // returned past midfield
              }),
              RecordResult::kRecorded);
    EXPECT_EQ(Last().players[kRusherSlot], Visitor(2));
    EXPECT_EQ(KickDistance(Last(), book.options()), 63);
    EXPECT_EQ(ReturnYards(Last(), book.options()), 53);
    EXPECT_EQ(book.state, (GameState{0, 0, 10, {45, H}, false}));
}

TEST_F(KickOffEntryTest, IndoorTouchbackGoesToThe15) {
    LeagueOptions indoor;
    indoor.indoorField = true;
    book.SetOptions(indoor);
    Situation(true, 0, 10, {10, H});
    clock.Answer("", "");
    ASSERT_EQ(RecordKickOff([&](KickOffForm& f) { ClickKickOffTouchBack(f, indoor); }),
              RecordResult::kRecorded);
    EXPECT_EQ(Last().spotAfter, (YardLine{15, V}));
    EXPECT_EQ(ReturnYards(Last(), indoor), 15);
}

TEST_F(KickOffEntryTest, KickOutOfBoundsRekickedAfterFiveYards) {
    fakes.prompter.AnswerYesNo(true, kTakeFiveYardPenalty);
    ASSERT_EQ(RecordKickOff([&](KickOffForm& f) { ClickKickOffOutOfBounds(f, book.options()); }),
              RecordResult::kRecorded);
    ASSERT_EQ(fakes.prompter.asked().size(), 1u);
    EXPECT_EQ(fakes.prompter.asked()[0].title, "Kick Off Out Of Bounds");
    const Play& p = Last();
    EXPECT_EQ(p.playType, play_type::kOffensivePenalty);
    EXPECT_EQ(p.offPenalty, offensive_penalty::kKickOffOutOfBounds);
    EXPECT_EQ(p.kickResult, kick_result::kNoKick);
    EXPECT_EQ(p.spotAfter, (YardLine{30, H}));
    EXPECT_EQ(NetGain(p, book.options()), -5);
    // The situation the next snap starts from, for a resumed or re-derived game.
    EXPECT_EQ(p.downAfter, 0);
    EXPECT_EQ(p.toGoAfter, 10);
    EXPECT_EQ(clock.opened.size(), 0u);  // no Record Time
    EXPECT_EQ(book.state, (GameState{0, 0, 10, {30, H}, true}));
    EXPECT_TRUE(book.kickOffPending());  // the kick over comes next

    // The kick over: a normal kick off from the 30; No to the question keeps it.
    fakes.prompter.AnswerYesNo(false, kTakeFiveYardPenalty);
    clock.Answer("14", "50");
    ASSERT_EQ(RecordKickOff([&](KickOffForm& f) { ClickKickOffOutOfBounds(f, book.options()); }),
              RecordResult::kRecorded);
    const Play& again = Last();
    EXPECT_EQ(again.playType, play_type::kKickOff);
    EXPECT_EQ(again.kickResult, kick_result::kOutOfBounds);
    EXPECT_EQ(again.spotBefore, (YardLine{30, H}));
    EXPECT_EQ(again.spotAfter, (YardLine{35, V}));
    EXPECT_EQ(again.clockMinutes, 14);
    EXPECT_EQ(book.state, (GameState{0, 0, 10, {35, V}, false}));
    EXPECT_FALSE(book.kickOffPending());
}

TEST_F(KickOffEntryTest, DuplicatedNumberStopsOkUntilChosenFromTheList) {
    struct Case {
        const char* message;
        std::int32_t number;
        std::function<PickerForm&(KickOffForm&)> picker;
        Player chosen;      // the player the list then names
        std::size_t index;  // his index in that picker's roster
    };
    const Case cases[] = {
        {"Select Kicker from Drop Down List", 22,
         [](KickOffForm& f) -> PickerForm& { return f.kicker; }, Home(4), 4},
        {"Select Returner from Drop Down List", 44,
         [](KickOffForm& f) -> PickerForm& { return f.returner; }, Visitor(3), 3},
        {"Select Tackler from Drop Down List", 22,
         [](KickOffForm& f) -> PickerForm& { return f.tackler; }, Home(3), 3},
        {"Select Assist from Drop Down List", 22,
         [](KickOffForm& f) -> PickerForm& { return f.assist; }, Home(4), 4},
        {"Select Recoverer from Drop Down List", 44,
         [](KickOffForm& f) -> PickerForm& {
             f.fumble.visitorTicked = true;
             return f.fumble.recoverer;
         },
         Visitor(4), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fakes.prompter.ClearRecord();
        Situation(true, 0, 10, {35, H});
        book.SetKickOffPending(true);
        NewPlayTemplate(book);
        const GameState before = book.state;

        KickOffForm form = OpenKickOffEntry(book);
        form.finalSpot.yardLine = "30";
        PickerForm& picker = c.picker(form);
        picker = PickerForm{std::to_string(c.number), std::nullopt};
        EXPECT_FALSE(KickOffEntryOk(book, services, form));
        ASSERT_EQ(fakes.prompter.messages().size(), 1u);
        EXPECT_EQ(fakes.prompter.messages()[0], c.message);
        EXPECT_EQ(fakes.prompter.asked()[0].title,
                  "Number " + std::to_string(c.number) + " is Duplicated in Roster");
        EXPECT_EQ(book.state, before);  // nothing of the kick recorded yet
        EXPECT_TRUE(book.kickOffPending());
        EXPECT_EQ(clock.opened.size(), 0u);

        picker.selected = c.index;  // the scorer picks one of the two
        clock.Answer("", "");
        EXPECT_TRUE(KickOffEntryOk(book, services, form));
        EXPECT_TRUE(std::count(book.play.players.begin(), book.play.players.end(), c.chosen));
        clock.opened.clear();
    }
}

TEST_F(KickOffEntryTest, KickerBecomesTheStartingKicker) {
    NewPlayTemplate(book);
    KickOffForm form = OpenKickOffEntry(book);
    form.kicker.numberText = "9";    // typed over the preselected starter
    form.tackler.numberText = "22";  // duplicated: OK stops after the kicker
    EXPECT_FALSE(KickOffEntryOk(book, services, form));
    EXPECT_EQ(game.home.starterKicker, "Ned Ames");

    ClearPicker(form.kicker);
    form.tackler.numberText = "1";
    clock.Answer("", "");
    EXPECT_TRUE(KickOffEntryOk(book, services, form));
    EXPECT_TRUE(game.home.starterKicker.empty());
    EXPECT_TRUE(book.play.players[kPasserSlot].IsEmptySlot());
    EXPECT_EQ(OpenKickOffEntry(book).kicker, PickerForm{});
}

}  // namespace
}  // namespace tally
