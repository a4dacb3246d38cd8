// The edit-play dialog's OK and the Edit Play command, on a small game with two
// short rosters.
#include "core/entry/play_edit.h"

#include <gtest/gtest.h>

#include "core/model/codes.h"
#include "engine_fakes.h"

namespace tally {
namespace {

using testing::FakeSurroundings;

constexpr std::uint8_t H = YardLine::kHomeHalf;
constexpr std::uint8_t V = YardLine::kVisitorHalf;

Player Named(const char* name, std::int32_t number, std::int32_t position = 0) {
    Player p;
    p.name.Set(name);
    p.number = number;
    p.offensivePosition = position;
    return p;
}

class EditPlayTest : public ::testing::Test {
  protected:
    EditPlayTest() {
        game.home.name.Set("Ravens");
        game.home.Add(Named("Lucan Brannock", 24, position::kQuarterback));
        game.home.Add(Named("Marek Eastwick", 6));
        game.home.Add(Named("Ivo Corbett", 85));
        game.home.Add(Named("Bram Northcott", Player::kDoubleZero));
        game.visitor.name.Set("Otters");
        game.visitor.Add(Named("Ivo Vexley", 68));
        game.visitor.Add(Named("Jory Eastwick", 6));
        game.visitor.Add(Named("Fenn Vexley", 64));
        game.visitor.Add(Named("Pax Merriman", 64));
    }

    // A home rush at 0:45 of the 2nd quarter with four players named.
    Play StoredRush() const {
        Play p;
        p.playType = play_type::kRush;
        p.homeHasBall = 1;
        p.quarter = 1;
        p.clockMinutes = 0;
        p.clockSeconds = 45;
        p.downBefore = 2;
        p.toGoBefore = 4;
        p.downAfter = 0;
        p.toGoAfter = 10;
        p.rushType = rush_type::kRight;
        p.firstDownType = first_down_type::kFirstDown;
        p.spotBefore = {30, H};
        p.spotAfter = {42, V};
        p.players[kPasserSlot] = game.home[0];
        p.players[kRusherSlot] = game.home[1];
        p.players[kTacklerSlot] = game.visitor[0];
        p.players[kAssistSlot] = game.visitor[2];
        return p;
    }

    bool Ok(const EditPlayForm& form) {
        return EditPlayOk(book, fakes.prompter, fakes.sound, form);
    }

    Game game = Game::New(GameDate{2026, 3, 10});
    Scorebook book{game};
    FakeSurroundings fakes;
};

TEST_F(EditPlayTest, OpensWithTheStoredValuesShown) {
    const EditPlayForm form = OpenEditPlay(game, StoredRush());
    EXPECT_EQ(form.minutes, "00");
    EXPECT_EQ(form.seconds, "45");
    EXPECT_EQ(form.quarter, "2");
    EXPECT_EQ(form.downBefore, "3");
    EXPECT_EQ(form.toGoBefore, "4");
    EXPECT_EQ(form.finalSpot.yardLine, "42");
    EXPECT_FALSE(form.finalSpot.homeTicked);
    EXPECT_EQ(form.code, rush_type::kRight);
    EXPECT_EQ(form.penaltyYards, "");
    // Lists select by name; number edits start empty.
    EXPECT_EQ(form.pickers[kRusherSlot], (PickerForm{"", 1}));
    EXPECT_EQ(form.pickers[kAssistSlot], (PickerForm{"", 2}));
    EXPECT_EQ(form.pickers[kInterceptorSlot], (PickerForm{"", std::nullopt}));

    Play clockless = StoredRush();
    clockless.clockSeconds = 0;
    EXPECT_EQ(OpenEditPlay(game, clockless).minutes, "");
}

TEST_F(EditPlayTest, OkWithoutChangesKeepsThePlay) {
    Play stored = StoredRush();
    stored.scoreType = score_type::kTouchdown;
    stored.kickSpot = {7, V};
    book.play = stored;
    ASSERT_TRUE(Ok(OpenEditPlay(game, stored)));
    EXPECT_EQ(book.play, stored);
    EXPECT_EQ(fakes.sound.cues, std::vector<int>{sound_cue::kClick});
}

TEST_F(EditPlayTest, OkTakesEachSlotAgainFromTheRoster) {
    Play stored = StoredRush();
    stored.players[kRusherSlot].number = 99;                  // the roster has him as 6 now
    stored.players[kTacklerSlot] = Named("Gone Player", 68);  // left the roster
    book.play = stored;
    ASSERT_TRUE(Ok(OpenEditPlay(game, stored)));
    EXPECT_EQ(book.play.players[kRusherSlot], game.home[1]);
    EXPECT_TRUE(book.play.players[kTacklerSlot].IsEmptySlot());
    EXPECT_EQ(book.play.players[kAssistSlot], game.visitor[2]);
}

TEST_F(EditPlayTest, ChangesStoredByField) {
    struct Case {
        const char* name;
        std::function<void(EditPlayForm&)> change;
        std::function<void(const Play&)> check;
    };
    const Case cases[] = {
        {"rush to pass clears the rush type",
         [](EditPlayForm& f) {
             f.playType = play_type::kPass;
             f.code = pass_result::kCompletion;
         },
         [](const Play& p) {
             EXPECT_EQ(p.playType, play_type::kPass);
             EXPECT_EQ(p.passResult, pass_result::kCompletion);
             EXPECT_EQ(p.rushType, 0);
         }},
        {"clearing the tackler removes him",
         [](EditPlayForm& f) { ClearPicker(f.pickers[kTacklerSlot]); },
         [](const Play& p) { EXPECT_TRUE(p.players[kTacklerSlot].IsEmptySlot()); }},
        {"a number no one carries keeps the name",
         [](EditPlayForm& f) { f.pickers[kRusherSlot].numberText = "77"; },
         [](const Play& p) {
             EXPECT_EQ(p.players[kRusherSlot].name, "Marek Eastwick");
             EXPECT_EQ(p.players[kRusherSlot].number, 77);
         }},
        {"a typed number wins over the list",
         [](EditPlayForm& f) { f.pickers[kRusherSlot].numberText = "85"; },
         [](const Play& p) { EXPECT_EQ(p.players[kRusherSlot].name, "Ivo Corbett"); }},
        {"numeric edits are shown counted from 1 and stored from 0",
         [](EditPlayForm& f) {
             f.quarter = "4";
             f.downAfter = "2";
             f.toGoAfter = "7";
             f.minutes = "3";
             f.seconds = "";
         },
         [](const Play& p) {
             EXPECT_EQ(p.quarter, 3);
             EXPECT_EQ(p.downAfter, 1);
             EXPECT_EQ(p.toGoAfter, 7);
             EXPECT_EQ(p.clockMinutes, 3);
             EXPECT_EQ(p.clockSeconds, 45);  // an empty edit keeps the stored value
         }},
        {"spots by the yard line rule",
         [](EditPlayForm& f) {
             f.finalSpot = {true, "g"};
             f.initialSpot = {false, ""};
             f.kickSpot = {false, ""};
         },
         [](const Play& p) {
             EXPECT_EQ(p.spotAfter, (YardLine{0, H}));
             EXPECT_EQ(p.spotBefore, (YardLine{30, V}));  // empty: the yard stays
             EXPECT_EQ(p.kickSpot, (YardLine{0, V}));     // empty: yard 0
         }},
        {"an offensive penalty takes its yards",
         [](EditPlayForm& f) {
             f.playType = play_type::kOffensivePenalty;
             f.code = offensive_penalty::kHolding;
             f.penaltyYards = "10";
         },
         [](const Play& p) {
             EXPECT_EQ(p.offPenalty, offensive_penalty::kHolding);
             EXPECT_EQ(p.offPenaltyYards, 10);
             EXPECT_EQ(p.rushType, 0);
         }},
        {"possession to the visitor reads the slots from the other rosters",
         [](EditPlayForm& f) {
             f.homeBall = false;
             f.pickers[kRusherSlot] = {"6", std::nullopt};
             f.pickers[kTacklerSlot] = {"6", std::nullopt};
         },
         [](const Play& p) {
             EXPECT_EQ(p.homeHasBall, 0);
             EXPECT_EQ(p.players[kRusherSlot].name, "Jory Eastwick");
             EXPECT_EQ(p.players[kTacklerSlot].name, "Marek Eastwick");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        book.play = StoredRush();
        EditPlayForm form = OpenEditPlay(game, book.play);
        c.change(form);
        if (form.homeBall != book.play.HomeHasBall())
            PreselectEditPlayLists(form, game, book.play);
        ASSERT_TRUE(Ok(form));
        c.check(book.play);
    }
}

TEST_F(EditPlayTest, DuplicatedNumberKeepsTheDialogOpen) {
    book.play = StoredRush();
    EditPlayForm form = OpenEditPlay(game, book.play);
    form.pickers[kTacklerSlot] = {"64", std::nullopt};
    EXPECT_FALSE(Ok(form));
    ASSERT_EQ(fakes.prompter.asked().size(), 1u);
    EXPECT_EQ(fakes.prompter.asked()[0].text, "Select Tackler from Drop Down List");
    EXPECT_EQ(fakes.prompter.asked()[0].title, "Number 64 is Duplicated in Roster");
    // Choosing one of the two in the list lets OK go on.
    form.pickers[kTacklerSlot].selected = 3;
    EXPECT_TRUE(Ok(form));
    EXPECT_EQ(book.play.players[kTacklerSlot].name, "Pax Merriman");
}

TEST_F(EditPlayTest, KickMessagesAndRosters) {
    Play punt;
    punt.playType = play_type::kPunt;
    punt.homeHasBall = 0;  // the visitor punts
    book.play = punt;
    EditPlayForm form = OpenEditPlay(game, punt);
    form.pickers[kPasserSlot].numberText = "64";
    EXPECT_FALSE(Ok(form));
    EXPECT_EQ(fakes.prompter.asked().back().text, "Select Kicker from Drop Down List");

    // Returner from the receiving side, tacklers from the kicking side, no interceptor.
    EXPECT_EQ(EditPlayRosterSide(kRusherSlot, play_type::kPunt, false, 0), Side::kHome);
    EXPECT_EQ(EditPlayRosterSide(kTacklerSlot, play_type::kKickOff, false, 0), Side::kVisitor);
    EXPECT_EQ(EditPlayRosterSide(kInterceptorSlot, play_type::kOnsideKick, false, 0), std::nullopt);
    EXPECT_EQ(EditPlayRosterSide(kInterceptorSlot, play_type::kPass, false, 0), Side::kHome);
    // The recoverer: lost fumbles go to the kicking side on kicks, the defense otherwise.
    EXPECT_EQ(EditPlayRosterSide(kRecoverySlot, play_type::kKickOff, true, 1), Side::kHome);
    EXPECT_EQ(EditPlayRosterSide(kRecoverySlot, play_type::kKickOff, true, 2), Side::kVisitor);
    EXPECT_EQ(EditPlayRosterSide(kRecoverySlot, play_type::kRush, true, 1), Side::kVisitor);
    EXPECT_EQ(EditPlayRosterSide(kRecoverySlot, play_type::kRush, true, 2), Side::kHome);
    EXPECT_EQ(EditPlayRosterSide(kRecoverySlot, play_type::kRush, true, 0), std::nullopt);
}

TEST_F(EditPlayTest, OnsideCodesAreShownByTheirNames) {
    Play onside;
    onside.playType = play_type::kOnsideKick;
    onside.kickResult = kick_result::kOnsideSuccessful;
    const EditPlayForm form = OpenEditPlay(game, onside);
    ASSERT_TRUE(form.code);
    EXPECT_EQ(EditPlayCodeNames(onside.playType)[*form.code], "Onside Kick Successful");
    EXPECT_EQ(EditPlayCodeLabel(onside.playType), "Kick Result");
}

struct FormDialog : EditPlayDialog {
    std::function<bool(Scorebook&)> run;
    bool Run(Scorebook& book) override { return run(book); }
};

TEST_F(EditPlayTest, EditPlayCopiesBackAndReDerives) {
    Play rush = StoredRush();
    game.plays = {rush, rush};
    game.plays[1].spotBefore = rush.spotAfter;
    game.plays[1].spotAfter = {30, V};
    game.plays[1].downAfter = 1;
    game.plays[1].toGoAfter = 8;
    book.state = GameState{1, 1, 8, {30, V}, true};

    FormDialog dialog;
    dialog.run = [&](Scorebook& b) {
        EditPlayForm form = OpenEditPlay(b.game(), b.play);
        form.toGoAfter = "3";
        form.finalSpot.yardLine = "25";
        return EditPlayOk(b, fakes.prompter, fakes.sound, form);
    };
    const ListEdit edit = EditPlay(book, fakes.world, dialog, 1);
    EXPECT_EQ(edit.result, ListEditResult::kChanged);
    EXPECT_EQ(edit.select, 1u);
    EXPECT_EQ(game.plays[1].toGoAfter, 3);
    EXPECT_EQ(game.plays[0], rush);
    EXPECT_EQ(book.state, (GameState{1, 1, 3, {25, V}, true}));
    EXPECT_EQ(fakes.view.refreshes, 1);

    dialog.run = [](Scorebook& b) {
        b.play.playType = play_type::kPunt;  // what a dialog might have touched before Cancel
        return false;
    };
    const Game before = game;
    EXPECT_EQ(EditPlay(book, fakes.world, dialog, 0).result, ListEditResult::kCancelled);
    EXPECT_EQ(game, before);

    EXPECT_EQ(EditPlay(book, fakes.world, dialog, std::nullopt).result, ListEditResult::kRefused);
    EXPECT_EQ(fakes.prompter.messages(), std::vector<std::string>{"Select Play to Edit"});
    EXPECT_EQ(fakes.prompter.asked().back().title, "No Play Selected");
}

}  // namespace
}  // namespace tally
