// The fumble block: the two boxes that exclude each other, the recoverer
// resolved against the ticked team, and the codes the ticked box gives.
#include <gtest/gtest.h>

#include "core/entry/fumble_block.h"
#include "core/model/codes.h"
#include "scripted_prompter.h"

namespace tally {
namespace {

using testing::ScriptedPrompter;

TEST(FumbleBlock, BoxesExcludeEachOtherAndEmptyTheList) {
    FumbleForm form;
    form.recoverer = {" 4", 2};
    ClickFumbleBox(form, Side::kHome);
    EXPECT_TRUE(form.homeTicked);
    EXPECT_FALSE(form.visitorTicked);
    EXPECT_EQ(form.recoverer, (PickerForm{" 4", std::nullopt}));  // the edit keeps its text
    EXPECT_EQ(RecoveringTeam(form), Side::kHome);

    form.recoverer.selected = 0;
    ClickFumbleBox(form, Side::kVisitor);
    EXPECT_FALSE(form.homeTicked);
    EXPECT_TRUE(form.visitorTicked);
    EXPECT_FALSE(form.recoverer.selected);
    EXPECT_EQ(RecoveringTeam(form), Side::kVisitor);

    ClickFumbleBox(form, Side::kVisitor);  // unticking leaves both empty
    EXPECT_FALSE(form.homeTicked);
    EXPECT_FALSE(form.visitorTicked);
    EXPECT_EQ(RecoveringTeam(form), std::nullopt);
}

TEST(FumbleBlock, RecovererComesFromTheTickedTeam) {
    Game game;
    Player homeFour;
    homeFour.name.Set("Home Four");
    homeFour.number = 4;
    game.home.Add(homeFour);
    Player visitorFour = homeFour;
    visitorFour.name.Set("Visitor Four");
    game.visitor.Add(visitorFour);
    game.visitor.Add(visitorFour);  // number 4 twice on the visitor roster

    ScriptedPrompter prompter;
    Play play;
    FumbleForm form{true, false, {"4", std::nullopt}};
    EXPECT_TRUE(ResolveRecoverer(form, game, prompter, play));
    EXPECT_EQ(play.players[kRecoverySlot], homeFour);

    form = {false, true, {"4", std::nullopt}};
    EXPECT_FALSE(ResolveRecoverer(form, game, prompter, play));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0], "Select Recoverer from Drop Down List");
    EXPECT_EQ(prompter.asked()[0].title, "Number 4 is Duplicated in Roster");

    form = {false, false, {"4", 0}};  // a number typed but no box ticked
    EXPECT_TRUE(ResolveRecoverer(form, game, prompter, play));
    EXPECT_EQ(play.players[kRecoverySlot], Player{});
}

TEST(FumbleBlock, CodesDependOnWhoRecovered) {
    struct Case {
        bool home, visitor;
        Side fumbling;
        std::int32_t turnoverBefore;
        std::int32_t turnover, fumble;
    } const cases[] = {
        {false, true, Side::kHome, 0, turnover_type::kFumble, fumble_type::kLost},
        {true, false, Side::kHome, 0, 0, fumble_type::kRetained},
        {true, false, Side::kVisitor, 0, turnover_type::kFumble, fumble_type::kLost},
        {false, false, Side::kHome, 0, 0, 0},
        // A recovery by the defense replaces an interception; the offense's own
        // recovery after an interception leaves the interception standing.
        {false, true, Side::kHome, turnover_type::kInterception, turnover_type::kFumble,
         fumble_type::kLost},
        {true, false, Side::kHome, turnover_type::kInterception, turnover_type::kInterception,
         fumble_type::kRetained},
    };
    for (const Case& c : cases) {
        Play play;
        play.turnoverType = c.turnoverBefore;
        ApplyFumbleCodes(FumbleForm{c.home, c.visitor, {}}, c.fumbling, play);
        EXPECT_EQ(play.turnoverType, c.turnover) << c.home << c.visitor;
        EXPECT_EQ(play.fumbleType, c.fumble) << c.home << c.visitor;
    }
}

}  // namespace
}  // namespace tally
