// The pass entry driven through its form and the engine's RecordPlay: the
// opening, incompletions, interceptions, the reception spot, scores and players.
#include <optional>

#include <gtest/gtest.h>

#include "core/entry/pass_entry.h"
#include "core/model/codes.h"
#include "entry_fixture.h"

namespace tally {
namespace {

using testing::EntryFixture;

constexpr std::uint8_t H = YardLine::kHomeHalf;
constexpr std::uint8_t V = YardLine::kVisitorHalf;

class PassEntryTest : public EntryFixture {
  protected:
    RecordResult Pass(std::function<void(PassForm&)> fill) {
        return Record(PlayKind::kPass, [this, fill](Scorebook& b) {
            PassForm form = OpenPassEntry(b);
            fill(form);
            return PassEntryOk(b, services, form);
        });
    }
};

TEST_F(PassEntryTest, OpensWithCaptionListsAndPreselections) {
    Situation(false, 3, 4, {30, H});
    NewPlayTemplate(book);
    book.play.toGoBefore = 0;
    const PassForm form = OpenPassEntry(book);
    EXPECT_EQ(book.play.toGoBefore, 4);
    EXPECT_EQ(PassEntryCaption(book), "Vikings Passes on 4th down");
    EXPECT_EQ(form.result, PassRadio::kComplete);
    EXPECT_EQ(form.quarterback, (PickerForm{"12", 2}));
    EXPECT_TRUE(form.finalSpot.homeTicked);
    EXPECT_TRUE(form.reception.homeTicked);
    const PassEntryLists lists = PassLists(book);
    EXPECT_EQ(lists.receiver.size(), 3u);
    EXPECT_EQ(lists.interceptor, lists.tackler);
    EXPECT_EQ(lists.interceptor[4], "00 - Oz Zero");

    book.SetConversionPending(true);
    EXPECT_EQ(PassEntryCaption(book), "Vikings - Two Point Conversion Attempt");
}

struct Start {
    bool homeBall;
    std::int32_t down, toGo;
    YardLine from;
    bool conversion = false;
};
struct Typed {
    PassRadio result;
    const char* yardLine;
    bool finalHome;
    const char* yardsMade;
    bool defenseRecovers = false;
    std::optional<bool> firstDownAnswer = {};
    bool recordsTime = false;
};
struct Recorded {
    std::int32_t playType, passResult;
    YardLine spotAfter;
    std::int32_t scoreType, turnoverType, firstDownType, downAfter, toGoAfter;
};
struct Next {
    bool homeBall;
    std::int32_t down, toGo;
    YardLine spot;
    bool conversionPending, kickOffPending;
};
struct PassCase {
    const char* what;
    Start start;
    Typed typed;
    Recorded play;
    Next next;
};

using R = PassRadio;
constexpr std::int32_t kPass = play_type::kPass;
constexpr std::int32_t kTwoPoint = play_type::kTwoPointPass;
using namespace score_type;
namespace pr = pass_result;
constexpr std::int32_t kFumbled = turnover_type::kFumble;
constexpr std::int32_t kPicked = turnover_type::kInterception;
constexpr std::int32_t kOnDowns = turnover_type::kOnDowns;

// clang-format off
const PassCase kPassCases[] = {
    {"completion across midfield",
     {true, 1, 8, {40, H}}, {R::kComplete, "", true, "22"},
     {kPass, pr::kCompletion, {38, V}, 0, 0, 1, 0, 10}, {true, 0, 10, {38, V}, false, false}},
    {"completion at exactly the distance, Yes",
     {true, 1, 8, {40, H}}, {R::kComplete, "48", true, "", false, true},
     {kPass, pr::kCompletion, {48, H}, 0, 0, 1, 0, 10}, {true, 0, 10, {48, H}, false, false}},
    {"incomplete ignores the final spot and the yards made",
     {true, 1, 8, {40, H}}, {R::kIncomplete, "G", false, "30"},
     {kPass, pr::kIncompletion, {40, H}, 0, 0, 0, 2, 8}, {true, 2, 8, {40, H}, false, false}},
    {"incomplete on fourth down",
     {true, 3, 8, {40, H}}, {R::kIncomplete, "", true, "", false, {}, true},
     {kPass, pr::kIncompletion, {40, H}, 0, kOnDowns, 0, 3, 8}, {false, 0, 10, {40, H}, false, false}},
    {"sack",
     {false, 0, 10, {30, V}}, {R::kSack, "", false, "-7"},
     {kPass, pr::kSack, {23, V}, 0, 0, 0, 1, 17}, {false, 1, 17, {23, V}, false, false}},
    {"interception skips down and distance",
     {true, 1, 8, {40, H}}, {R::kInterception, "35", false, "", false, {}, true},
     {kPass, pr::kInterception, {35, V}, 0, kPicked, 0, 1, 8}, {false, 0, 10, {35, V}, false, false}},
    {"interception then a fumble the defense recovers",
     {true, 1, 8, {40, H}}, {R::kInterception, "35", false, "", true, {}, true},
     {kPass, pr::kInterception, {35, V}, 0, kFumbled, 0, 1, 8}, {false, 0, 10, {35, V}, false, false}},
    {"interception returned to the passer's goal line",
     {true, 1, 8, {40, H}}, {R::kInterception, "g", true, "", false, {}, true},
     {kPass, pr::kInterception, {0, H}, kDefensiveTouchdown, kPicked, 0, 1, 8},
     {false, 0, 10, {2, H}, true, false}},
    {"sacked in the own end zone is a safety",
     {true, 1, 8, {4, H}}, {R::kSack, "0", true, ""},
     {kPass, pr::kSack, {0, H}, kSafety, 0, 0, 2, 12}, {true, 0, 10, {25, H}, false, true}},
    {"touchdown pass",
     {false, 0, 10, {20, H}}, {R::kComplete, "G", true, ""},
     {kPass, pr::kCompletion, {0, H}, kTouchdown, 0, 1, 0, 10}, {false, 0, 2, {2, H}, true, false}},
    {"two-point pass asks nothing and keeps its distance",
     {false, 0, 2, {2, H}, true}, {R::kComplete, "G", true, ""},
     {kTwoPoint, pr::kCompletion, {0, H}, kTwoPointConversion, 0, 0, 0, 2},
     {false, 0, 10, {35, V}, false, true}},
    {"two-point pass intercepted and returned",
     {false, 0, 2, {2, H}, true}, {R::kInterception, "G", false, "", false, {}, true},
     {kTwoPoint, pr::kInterception, {0, V}, kDefensiveTwoPointConversion, kPicked, 0, 0, 2},
     {false, 0, 10, {35, V}, false, true}},
};
// clang-format on

TEST_F(PassEntryTest, Table) {
    for (const PassCase& c : kPassCases) {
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
            clock.Answer("3", "05");
        }
        const Side defense = c.start.homeBall ? Side::kVisitor : Side::kHome;
        const RecordResult result = Pass([&](PassForm& f) {
            f.result = t.result;
            f.finalSpot.yardLine = t.yardLine;
            f.finalSpot.homeTicked = t.finalHome;
            f.yardsMade = t.yardsMade;
            if (t.defenseRecovers)
                ClickFumbleBox(f.fumble, defense);
        });
        ASSERT_EQ(result, RecordResult::kRecorded);
        ASSERT_EQ(game.plays.size(), 1u);
        const Play& p = LastPlay();
        EXPECT_EQ(p.playType, c.play.playType);
        EXPECT_EQ(p.passResult, c.play.passResult);
        EXPECT_EQ(p.spotAfter, c.play.spotAfter);
        EXPECT_EQ(p.scoreType, c.play.scoreType);
        EXPECT_EQ(p.turnoverType, c.play.turnoverType);
        EXPECT_EQ(p.fumbleType, t.defenseRecovers ? fumble_type::kLost : 0);
        EXPECT_EQ(p.firstDownType, c.play.firstDownType);
        EXPECT_EQ(p.downAfter, c.play.downAfter);
        EXPECT_EQ(p.toGoAfter, c.play.toGoAfter);
        EXPECT_EQ(p.clockMinutes, t.recordsTime ? 3 : 0);
        EXPECT_EQ(p.clockSeconds, t.recordsTime ? 5 : 0);
        EXPECT_EQ(book.state.homeHasBall, c.next.homeBall);
        EXPECT_EQ(book.state.down, c.next.down);
        EXPECT_EQ(book.state.toGo, c.next.toGo);
        EXPECT_EQ(book.state.spot, c.next.spot);
        EXPECT_EQ(book.conversionPending(), c.next.conversionPending);
        EXPECT_EQ(book.kickOffPending(), c.next.kickOffPending);
        fakes.prompter.VerifyDone();
        EXPECT_EQ(clock.pending(), 0u);
    }
}

TEST_F(PassEntryTest, ReceptionSpotIsKeptInTheKickSpot) {
    struct Case {
        bool homeTicked;
        const char* yardLine;
        YardLine kickSpot;
    } const cases[] = {
        {true, "g7", {0, H}}, {false, "70", {50, V}}, {false, "", {0, V}},
        {true, "-2", {0, H}}, {false, "17", {17, V}},
    };
    for (const Case& c : cases) {
        Situation(true, 0, 10, {30, H});
        ASSERT_EQ(Pass([&](PassForm& f) {
                      f.reception = {c.homeTicked, c.yardLine};
                      f.yardsMade = "5";
                  }),
                  RecordResult::kRecorded);
        EXPECT_EQ(LastPlay().kickSpot, c.kickSpot) << c.yardLine;
    }
}

TEST_F(PassEntryTest, PlayersInTheirSlotsAndTheDuplicatedInterceptor) {
    game.visitor.Add(testing::RosterPlayer("Vern Twin", 51));  // 51 twice now
    Situation(true, 0, 10, {30, H});
    clock.Answer("1", "2");
    const RecordResult result = Record(PlayKind::kPass, [&](Scorebook& b) {
        PassForm form = OpenPassEntry(b);
        form.receiver.numberText = "22";
        form.tackler.numberText = "50";
        form.interceptor.numberText = "51";
        form.result = PassRadio::kInterception;
        form.finalSpot = {false, "40"};
        EXPECT_FALSE(PassEntryOk(b, services, form));
        EXPECT_EQ(fakes.prompter.messages(),
                  std::vector<std::string>{"Select Interceptor from Drop Down List"});
        EXPECT_EQ(fakes.prompter.asked().back().title, "Number 51 is Duplicated in Roster");
        ChoosePlayerItem(form.interceptor, game.visitor, 3);
        return PassEntryOk(b, services, form);
    });
    ASSERT_EQ(result, RecordResult::kRecorded);
    const Play& p = LastPlay();
    EXPECT_EQ(p.players[kPasserSlot], game.home[0]);
    EXPECT_EQ(p.players[kRusherSlot], game.home[1]);
    EXPECT_EQ(p.players[kTacklerSlot], game.visitor[0]);
    EXPECT_EQ(p.players[kInterceptorSlot], game.visitor[3]);
    EXPECT_TRUE(p.players[kAssistSlot].IsEmptySlot());
    EXPECT_EQ(game.home.starterQuarterback, "Hal Home");
    EXPECT_EQ(p.clockMinutes, 1);
    EXPECT_EQ(p.clockSeconds, 2);
}

}  // namespace
}  // namespace tally
