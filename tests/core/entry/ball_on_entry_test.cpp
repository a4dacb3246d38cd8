// The Ball On and To Go dialogs: their lists, what they show on opening, and
// the limits OK puts on what was typed.
#include <gtest/gtest.h>

#include "core/entry/ball_on_entry.h"
#include "core/entry/to_go_entry.h"
#include "engine_fakes.h"

namespace tally {
namespace {

constexpr std::uint8_t H = YardLine::kHomeHalf;
constexpr std::uint8_t V = YardLine::kVisitorHalf;

class SituationTest : public ::testing::Test {
  protected:
    void UseIndoorField() {
        LeagueOptions indoor;
        indoor.indoorField = true;
        book.SetOptions(indoor);
    }
    Game game;
    Scorebook book{game};
    testing::RecordingSound sound;
};

TEST_F(SituationTest, BallOnListAndOpening) {
    const auto items = BallOnItems();
    ASSERT_EQ(items.size(), 51u);
    EXPECT_EQ(items[0], "G");
    EXPECT_EQ(items[1], "1");
    EXPECT_EQ(items[50], "50");
    UseIndoorField();
    EXPECT_EQ(BallOnItems(), items);  // the same list indoors

    book.state.spot = {35, V};
    EXPECT_EQ(OpenBallOn(book.state), (BallOnForm{"35", 35, false}));
    book.state.spot = {0, H};
    EXPECT_EQ(OpenBallOn(book.state), (BallOnForm{"0", 0, true}));

    BallOnForm form = OpenBallOn(book.state);
    ChooseBallOnItem(form, 12);
    EXPECT_EQ(form.numberText, "12");
    EXPECT_EQ(form.selected, 12u);
}

TEST_F(SituationTest, BallOnOkLimitsTheYard) {
    struct Case {
        const char* text;
        bool home;
        bool indoor;
        YardLine spot;
    } const cases[] = {
        {"60", true, false, {50, H}},  {"60", false, true, {25, V}}, {"G", false, false, {0, V}},
        {"g12", true, false, {0, H}},  {"", true, false, {0, H}},    {"-5", false, false, {0, V}},
        {"17", false, false, {17, V}}, {"abc", true, false, {0, H}},
    };
    for (const Case& c : cases) {
        book.SetOptions(LeagueOptions{});
        if (c.indoor)
            UseIndoorField();
        book.state.spot = {33, c.home ? V : H};
        BallOnOk(book, sound, BallOnForm{c.text, std::nullopt, c.home});
        EXPECT_EQ(book.state.spot, c.spot) << c.text;
    }
    EXPECT_EQ(sound.cues, std::vector<int>(std::size(cases), 601));
}

TEST_F(SituationTest, ChoosingGoalLineMovesTheBallThere) {
    book.state.spot = {20, H};
    BallOnForm form = OpenBallOn(book.state);
    ChooseBallOnItem(form, 0);
    form.homeTicked = false;
    EXPECT_EQ(form.numberText, "0");
    BallOnOk(book, sound, form);
    EXPECT_EQ(book.state.spot, (YardLine{0, V}));
}

TEST_F(SituationTest, ToGoListAndOpening) {
    auto items = ToGoItems(50);
    ASSERT_EQ(items.size(), 100u);
    EXPECT_EQ(items.front(), "0");
    EXPECT_EQ(items.back(), "99");
    EXPECT_EQ(ToGoItems(25).size(), 50u);
    EXPECT_EQ(ToGoItems(25).back(), "49");

    book.state.toGo = 0;
    EXPECT_EQ(OpenToGo(book.state, 50), (ToGoForm{"0", 0}));
    book.state.toGo = 7;
    EXPECT_EQ(OpenToGo(book.state, 50), (ToGoForm{"7", 7}));
    book.state.toGo = 60;
    EXPECT_EQ(OpenToGo(book.state, 25), ToGoForm{});  // outside the indoor list
    book.state.toGo = -1;
    EXPECT_EQ(OpenToGo(book.state, 50), ToGoForm{});
}

TEST_F(SituationTest, ToGoOkLimitsToTheHalf) {
    struct Case {
        const char* text;
        bool indoor;
        std::int32_t toGo;
    } const cases[] = {
        {"75", false, 50}, {"75", true, 25}, {"", false, 0}, {"-4", false, 0},
        {"12", false, 12}, {"g", false, 0},  {"0", true, 0},
    };
    for (const Case& c : cases) {
        book.SetOptions(LeagueOptions{});
        if (c.indoor)
            UseIndoorField();
        book.state.toGo = 9;
        ToGoOk(book, sound, ToGoForm{c.text, std::nullopt});
        EXPECT_EQ(book.state.toGo, c.toGo) << c.text;
    }

    // Item 99 can be chosen, but OK keeps to the half.
    ToGoForm form = OpenToGo(book.state, 50);
    ChooseToGoItem(form, 99, 50);
    EXPECT_EQ(form.numberText, "99");
    book.SetOptions(LeagueOptions{});
    ToGoOk(book, sound, form);
    EXPECT_EQ(book.state.toGo, 50);
}

}  // namespace
}  // namespace tally
