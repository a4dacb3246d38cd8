// The rush entry driven through its form and the engine's RecordPlay: the
// opening, the spots, scores, fumbles, down and distance, and the players.
#include <optional>

#include <gtest/gtest.h>

#include "core/entry/rush_entry.h"
#include "core/model/codes.h"
#include "entry_fixture.h"

namespace tally {
namespace {

using testing::EntryFixture;

constexpr std::uint8_t H = YardLine::kHomeHalf;
constexpr std::uint8_t V = YardLine::kVisitorHalf;

class RushEntryTest : public EntryFixture {
  protected:
    // Records a rush with the form as opened and then changed by `fill`.
    RecordResult Rush(std::function<void(RushForm&)> fill) {
        return Record(PlayKind::kRush, [this, fill](Scorebook& b) {
            RushForm form = OpenRushEntry(b);
            fill(form);
            return RushEntryOk(b, services, form);
        });
    }
};

TEST_F(RushEntryTest, OpensWithCaptionListsAndPreselections) {
    Situation(true, 2, 7, {40, V});
    book.play.toGoBefore = 0;
    const RushForm form = OpenRushEntry(book);
    EXPECT_EQ(book.play.toGoBefore, 7);
    EXPECT_EQ(RushEntryCaption(book), "Hawks Rushes on 3rd down");
    EXPECT_EQ(form.rushType, rush_type::kRush);
    EXPECT_EQ(RushDescriptionItems().size(), 15u);
    EXPECT_EQ(RushDescriptionItems()[static_cast<std::size_t>(form.rushType)], "Rush");
    EXPECT_EQ(form.quarterback, (PickerForm{"12", 0}));
    EXPECT_TRUE(form.rusher.numberText.empty());
    book.play.spotBefore = book.state.spot;
    EXPECT_FALSE(OpenRushEntry(book).finalSpot.homeTicked);

    const RushEntryLists lists = RushLists(book);
    EXPECT_EQ(lists.quarterback, lists.rusher);
    ASSERT_EQ(lists.rusher.size(), 5u);
    EXPECT_EQ(lists.rusher[4], "00 - Oz Zero");
    EXPECT_EQ(lists.tackler[0], "50 - Vic Visitor");

    // The visitor with the ball: the home roster on the defense's lists.
    Situation(false, 0, 10, {20, V});
    EXPECT_EQ(RushEntryCaption(book), "Vikings Rushes on 1st down");
    const RushEntryLists visitorLists = RushLists(book);
    EXPECT_EQ(visitorLists.assist, visitorLists.tackler);
    EXPECT_EQ(visitorLists.assist.size(), 5u);
    EXPECT_EQ(visitorLists.assist[0], "12 - Hal Home");
    EXPECT_EQ(OpenRushEntry(book).quarterback, (PickerForm{"12", 2}));

    game.conversionPending = 1;
    EXPECT_EQ(RushEntryCaption(book), "Vikings - Two Point Conversion Attempt");
}

// One rush: the situation, what the scorer typed, the play as recorded and
// the situation after PostPlayAdjust.
struct Start {
    bool homeBall;
    std::int32_t down, toGo;
    YardLine from;
    bool conversion = false;
};
struct Typed {
    const char* yardLine;
    bool finalHome;
    const char* yardsMade;
    bool homeRecovers = false, visitorRecovers = false;
    std::optional<bool> firstDownAnswer = {};
    bool recordsTime = false;
};
struct Recorded {
    std::int32_t playType;
    YardLine spotAfter;
    std::int32_t scoreType, turnoverType, fumbleType, firstDownType, downAfter, toGoAfter;
};
struct Next {
    bool homeBall;
    std::int32_t down, toGo;
    YardLine spot;
    bool conversionPending, kickOffPending;
};
struct RushCase {
    const char* what;
    Start start;
    Typed typed;
    Recorded play;
    Next next;
};

constexpr std::int32_t kRush = play_type::kRush;
constexpr std::int32_t kTwoPoint = play_type::kTwoPointRush;
using namespace score_type;
constexpr std::int32_t kLostFumble = turnover_type::kFumble;
constexpr std::int32_t kOnDowns = turnover_type::kOnDowns;
constexpr std::int32_t kLost = fumble_type::kLost;
constexpr std::int32_t kRetained = fumble_type::kRetained;

// clang-format off
const RushCase kRushCases[] = {
    {"yards made cross midfield",
     {true, 0, 10, {30, H}}, {"", true, "25"},
     {kRush, {45, V}, 0, 0, 0, 1, 0, 10}, {true, 0, 10, {45, V}, false, false}},
    {"yard line wins over yards made",
     {true, 1, 10, {30, H}}, {"38", true, "25"},
     {kRush, {38, H}, 0, 0, 0, 0, 2, 2}, {true, 2, 2, {38, H}, false, false}},
    {"both edits empty keep the yard, the radio the side",
     {true, 0, 10, {30, H}}, {"", false, ""},
     {kRush, {30, V}, 0, 0, 0, 1, 0, 10}, {true, 0, 10, {30, V}, false, false}},
    {"a loss into the own end zone is a safety",
     {true, 0, 10, {30, H}}, {"", true, "-40"},
     {kRush, {0, H}, kSafety, 0, 0, 0, 1, 40}, {true, 0, 10, {25, H}, false, true}},
    {"goal line touchdown still runs down and distance",
     {true, 0, 10, {30, V}}, {"G", false, ""},
     {kRush, {0, V}, kTouchdown, 0, 0, 1, 0, 10}, {true, 0, 2, {2, V}, true, false}},
    {"touchdown at exactly the distance is a first down, asked nothing",
     {true, 0, 5, {5, V}}, {"g5", false, ""},
     {kRush, {0, V}, kTouchdown, 0, 0, 1, 0, 10}, {true, 0, 2, {2, V}, true, false}},
    {"two-point rush asks nothing and keeps its distance",
     {true, 0, 2, {2, V}, true}, {"G", false, ""},
     {kTwoPoint, {0, V}, kTwoPointConversion, 0, 0, 0, 0, 2}, {true, 0, 10, {35, H}, false, true}},
    {"failed two-point rush",
     {true, 0, 2, {2, V}, true}, {"3", false, ""},
     {kTwoPoint, {3, V}, 0, 0, 0, 0, 0, 2}, {true, 0, 10, {35, H}, false, true}},
    {"failed two-point rush after a fourth-down score is no turnover on downs",
     {true, 3, 2, {2, V}, true}, {"3", false, ""},
     {kTwoPoint, {3, V}, 0, 0, 0, 0, 3, 2}, {true, 0, 10, {35, H}, false, true}},
    {"lost fumble skips the first-down question",
     {true, 1, 4, {30, H}}, {"", true, "4", false, true, {}, true},
     {kRush, {34, H}, 0, kLostFumble, kLost, 0, 1, 4}, {false, 0, 10, {34, H}, false, false}},
    {"retained fumble keeps the ball",
     {true, 1, 4, {30, H}}, {"", true, "1", true, false},
     {kRush, {31, H}, 0, 0, kRetained, 0, 2, 3}, {true, 2, 3, {31, H}, false, false}},
    {"fumble recovered by the defense in the end zone",
     {true, 0, 10, {3, H}}, {"0", true, "", false, true, {}, true},
     {kRush, {0, H}, kDefensiveTouchdown, kLostFumble, kLost, 0, 0, 10},
     {false, 0, 10, {2, H}, true, false}},
    {"defensive recovery in the end zone during a try",
     {true, 0, 2, {2, V}, true}, {"", true, "-98", false, true, {}, true},
     {kTwoPoint, {0, H}, kDefensiveTwoPointConversion, kLostFumble, kLost, 0, 0, 2},
     {true, 0, 10, {35, H}, false, true}},
    {"fourth down short is a turnover on downs",
     {true, 3, 6, {40, V}}, {"37", false, "", false, false, {}, true},
     {kRush, {37, V}, 0, kOnDowns, 0, 0, 3, 6}, {false, 0, 10, {37, V}, false, false}},
    {"fourth down exactly, No",
     {true, 3, 3, {40, V}}, {"", false, "3", false, false, false, true},
     {kRush, {37, V}, 0, kOnDowns, 0, 0, 3, 3}, {false, 0, 10, {37, V}, false, false}},
    {"visitor offense crosses midfield",
     {false, 0, 10, {45, V}}, {"", false, "12"},
     {kRush, {43, H}, 0, 0, 0, 1, 0, 10}, {false, 0, 10, {43, H}, false, false}},
    {"visitor touchdown on the home goal line",
     {false, 2, 9, {8, H}}, {"G", true, ""},
     {kRush, {0, H}, kTouchdown, 0, 0, 0, 3, 1}, {false, 3, 2, {2, H}, true, false}},
    {"yard line above the half is midfield",
     {true, 0, 10, {45, H}}, {"75", false, ""},
     {kRush, {50, V}, 0, 0, 0, 0, 1, 5}, {true, 1, 5, {50, V}, false, false}},
};
// clang-format on

TEST_F(RushEntryTest, Table) {
    for (const RushCase& c : kRushCases) {
        SCOPED_TRACE(c.what);
        game.plays.clear();
        book.SetConversionPending(c.start.conversion);
        book.SetKickOffPending(false);
        Situation(c.start.homeBall, c.start.down, c.start.toGo, c.start.from);
        const Typed& t = c.typed;
        if (t.firstDownAnswer) {
            fakes.prompter.AnswerYesNo(*t.firstDownAnswer, "Did Play Result in First Down");
        }
        if (t.recordsTime) {
            clock.Answer("7", "45");
        }
        const RecordResult result = Rush([&](RushForm& f) {
            f.finalSpot.yardLine = t.yardLine;
            f.finalSpot.homeTicked = t.finalHome;
            f.yardsMade = t.yardsMade;
            if (t.homeRecovers)
                ClickFumbleBox(f.fumble, Side::kHome);
            if (t.visitorRecovers)
                ClickFumbleBox(f.fumble, Side::kVisitor);
        });
        ASSERT_EQ(result, RecordResult::kRecorded);
        ASSERT_EQ(game.plays.size(), 1u);
        const Play& p = LastPlay();
        EXPECT_EQ(p.playType, c.play.playType);
        EXPECT_EQ(p.rushType, rush_type::kRush);
        EXPECT_EQ(p.spotBefore, c.start.from);
        EXPECT_EQ(p.spotAfter, c.play.spotAfter);
        EXPECT_EQ(p.scoreType, c.play.scoreType);
        EXPECT_EQ(p.turnoverType, c.play.turnoverType);
        EXPECT_EQ(p.fumbleType, c.play.fumbleType);
        EXPECT_EQ(p.firstDownType, c.play.firstDownType);
        EXPECT_EQ(p.downAfter, c.play.downAfter);
        EXPECT_EQ(p.toGoAfter, c.play.toGoAfter);
        EXPECT_EQ(p.toGoBefore, c.start.toGo);
        EXPECT_EQ(p.clockMinutes, t.recordsTime ? 7 : 0);
        EXPECT_EQ(p.clockSeconds, t.recordsTime ? 45 : 0);
        EXPECT_EQ(book.state.homeHasBall, c.next.homeBall);
        EXPECT_EQ(book.state.down, c.next.down);
        EXPECT_EQ(book.state.toGo, c.next.toGo);
        EXPECT_EQ(book.state.spot, c.next.spot);
        EXPECT_EQ(book.conversionPending(), c.next.conversionPending);
        EXPECT_EQ(book.kickOffPending(), c.next.kickOffPending);
        EXPECT_EQ(fakes.sound.cues.back(), sound_cue::kClick);
        fakes.prompter.VerifyDone();
        EXPECT_EQ(clock.pending(), 0u);
    }
}

TEST_F(RushEntryTest, PlayersTypedChosenAndTheStarterWrittenBack) {
    Situation(true, 0, 10, {20, H});
    ASSERT_EQ(Rush([&](RushForm& f) {
                  EXPECT_EQ(f.quarterback, (PickerForm{"12", 0}));
                  ChoosePlayerItem(f.quarterback, game.home, 4);  // 00 from the list
                  f.rusher.numberText = "22";
                  f.tackler.numberText = "77";  // nobody wears it
                  ChoosePlayerItem(f.assist, game.visitor, 1);
                  f.rushType = rush_type::kSweep;
                  f.yardsMade = "3";
              }),
              RecordResult::kRecorded);
    const Play& p = LastPlay();
    EXPECT_EQ(p.players[kPasserSlot], game.home[4]);
    EXPECT_EQ(p.players[kRusherSlot], game.home[1]);
    EXPECT_TRUE(p.players[kTacklerSlot].name.empty());
    EXPECT_EQ(p.players[kTacklerSlot].number, 77);
    EXPECT_EQ(p.players[kAssistSlot], game.visitor[1]);
    EXPECT_TRUE(p.players[kInterceptorSlot].IsEmptySlot());
    EXPECT_TRUE(p.players[kRecoverySlot].IsEmptySlot());
    EXPECT_EQ(p.rushType, rush_type::kSweep);
    EXPECT_EQ(game.home.starterQuarterback, "Oz Zero");

    // A cleared quarterback empties the starter; a description beyond the list records 0.
    ASSERT_EQ(Rush([&](RushForm& f) {
                  ClearPicker(f.quarterback);
                  f.rushType = 40;
              }),
              RecordResult::kRecorded);
    EXPECT_TRUE(LastPlay().players[kPasserSlot].IsEmptySlot());
    EXPECT_EQ(LastPlay().rushType, rush_type::kNoRush);
    EXPECT_TRUE(game.home.starterQuarterback.empty());
}

TEST_F(RushEntryTest, DuplicatedNumberStopsOkUntilChosenFromTheList) {
    Situation(true, 0, 10, {20, H});
    game.home.starterQuarterback.Set("Rex Runner");
    const GameState before = book.state;
    const RecordResult result = Record(PlayKind::kRush, [&](Scorebook& b) {
        RushForm form = OpenRushEntry(b);
        ChoosePlayerItem(form.quarterback, game.home, 0);
        form.rusher.numberText = "5";
        form.yardsMade = "4";
        const RushForm typed = form;
        EXPECT_FALSE(RushEntryOk(b, services, form));
        EXPECT_EQ(fakes.prompter.messages(),
                  std::vector<std::string>{"Select Rusher from Drop Down List"});
        EXPECT_EQ(fakes.prompter.asked().back().title, "Number 5 is Duplicated in Roster");
        // The quarterback was resolved before the stop: his starter name stays changed.
        EXPECT_EQ(game.home.starterQuarterback, "Hal Home");
        EXPECT_EQ(b.state, before);
        EXPECT_EQ(form.rusher, typed.rusher);

        // The scorer picks the second player numbered 5 and names a tackler; now
        // the retained fumble's recoverer is ambiguous.
        ChoosePlayerItem(form.rusher, game.home, 3);
        form.tackler.numberText = "50";
        ClickFumbleBox(form.fumble, Side::kHome);
        form.fumble.recoverer.numberText = "5";
        EXPECT_FALSE(RushEntryOk(b, services, form));
        EXPECT_EQ(fakes.prompter.messages().back(), "Select Recoverer from Drop Down List");
        EXPECT_EQ(b.play.players[kTacklerSlot], game.visitor[0]);

        // The tackler is cleared again: the last OK must not keep the earlier one.
        ClearPicker(form.tackler);
        ChoosePlayerItem(form.fumble.recoverer, game.home, 2);
        return RushEntryOk(b, services, form);
    });
    ASSERT_EQ(result, RecordResult::kRecorded);
    EXPECT_EQ(LastPlay().players[kRusherSlot], game.home[3]);
    EXPECT_TRUE(LastPlay().players[kTacklerSlot].IsEmptySlot());
    EXPECT_EQ(LastPlay().players[kRecoverySlot], game.home[2]);
    EXPECT_EQ(LastPlay().fumbleType, fumble_type::kRetained);
    EXPECT_EQ(LastPlay().spotAfter, (YardLine{24, H}));
}

TEST_F(RushEntryTest, DuplicatedRecovererNumberStopsOk) {
    Situation(false, 0, 10, {20, V});
    const RecordResult result = Record(PlayKind::kRush, [&](Scorebook& b) {
        RushForm form = OpenRushEntry(b);
        ClickFumbleBox(form.fumble, Side::kHome);
        form.fumble.recoverer.numberText = "5";
        EXPECT_FALSE(RushEntryOk(b, services, form));
        EXPECT_EQ(fakes.prompter.messages(),
                  std::vector<std::string>{"Select Recoverer from Drop Down List"});
        EXPECT_EQ(RecovererListItems(form.fumble, game).size(), 5u);
        ChoosePlayerItem(form.fumble.recoverer, game.home, 2);
        clock.Close();
        return RushEntryOk(b, services, form);
    });
    ASSERT_EQ(result, RecordResult::kRecorded);
    EXPECT_EQ(LastPlay().players[kRecoverySlot], game.home[2]);
    EXPECT_EQ(LastPlay().turnoverType, turnover_type::kFumble);
    EXPECT_EQ(LastPlay().clockMinutes, 0);  // Record Time closed without OK
    EXPECT_TRUE(book.state.homeHasBall);
}

TEST_F(RushEntryTest, RefusedWhileAKickOffIsDue) {
    game.kickOffPending = 1;
    const RecordResult result = RecordPlay(book, fakes.world, PlayKind::kRush);
    EXPECT_EQ(result, RecordResult::kRefused);
    EXPECT_EQ(fakes.prompter.messages(), std::vector<std::string>{"Kick Off Incomplete!"});
    EXPECT_TRUE(fakes.entries.ran.empty());
}

}  // namespace
}  // namespace tally
