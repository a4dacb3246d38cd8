// The player picker: list texts, choosing and clearing, resolution of a typed
// number against the list, the duplicated-number warning, and the starters.
#include <gtest/gtest.h>

#include "core/entry/player_picker.h"
#include "core/entry/starter_pick.h"
#include "scripted_prompter.h"

namespace tally {
namespace {

using testing::ScriptedPrompter;

Player Make(const char* name, std::int32_t number, std::int32_t offensivePosition = 0) {
    Player p;
    p.name.Set(name);
    p.number = number;
    p.offensivePosition = offensivePosition;
    p.starterStatus = 1;
    return p;
}

// The slot of a number that no roster player wears.
Player NumberOnly(std::int32_t number) {
    Player p;
    p.number = number;
    return p;
}

class PickerTest : public ::testing::Test {
  protected:
    PickerTest() {
        team.Add(Make("Seven", 7, 3));      // 0
        team.Add(Make("Double Zero", -1));  // 1
        team.Add(Make("Twelve A", 12));     // 2
        team.Add(Make("Twelve B", 12));     // 3
        team.Add(Make("Zero", 0));          // 4
        team.Add(Make("Ninety", 99));       // 5
    }
    Team team;
};

TEST_F(PickerTest, ListItemsAndChoosingFillTheNumberEdit) {
    const auto items = PlayerListItems(team);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0], " 7 - Seven");
    EXPECT_EQ(items[1], "00 - Double Zero");
    EXPECT_EQ(items[4], " 0 - Zero");
    EXPECT_EQ(items[5], "99 - Ninety");

    PickerForm form{"55", std::nullopt};
    ChoosePlayerItem(form, team, 0);
    EXPECT_EQ(form, (PickerForm{" 7", 0}));
    ChoosePlayerItem(form, team, 1);
    EXPECT_EQ(form, (PickerForm{"00", 1}));
    ClearPicker(form);
    EXPECT_EQ(form, (PickerForm{"", std::nullopt}));
}

TEST_F(PickerTest, TypedNumberWinsListDecidesOtherwise) {
    struct Case {
        const char* what;
        PickerForm form;
        Player expected;
    } const cases[] = {
        {"typed 7", {"7", std::nullopt}, team[0]},
        {"typed 7 beats the list", {"7", 5}, team[0]},
        {"chosen item text", {" 7", 0}, team[0]},
        {"00 only from the list", {"00", 1}, team[1]},
        {"00 without selection stays empty", {"00", std::nullopt}, Player{}},
        {"101 takes the list", {"101", 5}, team[5]},
        {"101 without selection stays empty", {"101", std::nullopt}, Player{}},
        {"negative takes the list", {"-4", 0}, team[0]},
        {"empty takes the list", {"", 4}, team[4]},
        {"empty and nothing chosen", {"", std::nullopt}, Player{}},
        {"unknown number keeps it with no name", {"55", 0}, NumberOnly(55)},
        {"100 is a number nobody wears", {"100", 0}, NumberOnly(100)},
        {"text without digits is number 0", {"abc", std::nullopt}, team[4]},
        {"duplicate resolved by the list", {"12", 3}, team[3]},
        {"selection beyond the roster is none", {"", 17}, Player{}},
    };
    for (const Case& c : cases) {
        ScriptedPrompter prompter;
        Player slot = Make("Left Over", 33);  // what a stopped OK may have left behind
        EXPECT_TRUE(
            ResolvePicker(c.form, team, "Select Rusher from Drop Down List", prompter, slot))
            << c.what;
        EXPECT_EQ(slot, c.expected) << c.what;
        EXPECT_TRUE(prompter.asked().empty()) << c.what;
    }
}

TEST_F(PickerTest, DuplicatedNumberWithoutSelectionWarnsAndStops) {
    ScriptedPrompter prompter;
    Player slot = Make("Before", 3);
    EXPECT_FALSE(ResolvePicker({"12", std::nullopt}, team, "Select Passer from Drop Down List",
                               prompter, slot));
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].kind, ScriptedPrompter::Kind::kMessage);
    EXPECT_EQ(prompter.asked()[0].text, "Select Passer from Drop Down List");
    EXPECT_EQ(prompter.asked()[0].title, "Number 12 is Duplicated in Roster");
    EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::kWarning);
    EXPECT_EQ(slot, Make("Before", 3));
}

TEST_F(PickerTest, OnlyANumberThatWinsOverTheListNamesALineAsItIsTyped) {
    const struct {
        const char* typed;
        std::optional<std::size_t> line;
    } cases[] = {
        {"7", 0},
        {" 7", 0},
        {"0", 4},
        {"99", 5},
        {"12", std::nullopt},  // two players: the list decides at OK
        {"00", std::nullopt},  // 00 is the list's to decide
        {"44", std::nullopt},
        {"", std::nullopt},
        {"101", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypedNumberLine(c.typed, team), c.line) << '"' << c.typed << '"';
        if (c.line) {
            // Showing the line chosen changes nothing OK decides.
            const PickerForm typed{c.typed, std::nullopt};
            const PickerForm shown{c.typed, c.line};
            EXPECT_EQ(ResolvePickerForm(typed, team, Player{}).player,
                      ResolvePickerForm(shown, team, Player{}).player);
        }
    }
}

TEST_F(PickerTest, EditPlayKeepsTheNameOfAnUnknownNumber) {
    const Player current = Make("Former Player", 21, 5);
    auto r = ResolvePickerForm({"44", std::nullopt}, team, current, PickerMode::kEditPlay);
    EXPECT_FALSE(r.duplicated);
    EXPECT_EQ(r.player.name, "Former Player");
    EXPECT_EQ(r.player.number, 44);
    r = ResolvePickerForm({"", std::nullopt}, team, current, PickerMode::kEditPlay);
    EXPECT_EQ(r.player, Player{});
    r = ResolvePickerForm({"12", std::nullopt}, team, current, PickerMode::kEditPlay);
    EXPECT_TRUE(r.duplicated);
    EXPECT_EQ(r.number, 12);
}

TEST_F(PickerTest, StarterPreselectionTakesTheLastPlayerOfThatName) {
    team.Add(Make("Seven", 17));  // 6: a second "Seven"
    team.starterQuarterback.Set("Seven");
    EXPECT_EQ(PreselectStarter(team, StarterRole::kQuarterback), (PickerForm{"17", 6}));
    team.starterPunter.Set("Double Zero");
    EXPECT_EQ(PreselectStarter(team, StarterRole::kPunter), (PickerForm{"00", 1}));
    team.starterKicker.Set("Nobody");
    EXPECT_EQ(PreselectStarter(team, StarterRole::kKicker), PickerForm{});
}

TEST_F(PickerTest, WriteBackNamesTheResolvedPlayerOrEmpties) {
    team.starterFieldGoalKicker.Set("Zero");
    WriteBackStarter(team, StarterRole::kFieldGoalKicker, team[5]);
    EXPECT_EQ(team.starterFieldGoalKicker, "Ninety");
    WriteBackStarter(team, StarterRole::kFieldGoalKicker, Player{});
    EXPECT_TRUE(team.starterFieldGoalKicker.empty());
    EXPECT_TRUE(team.starterQuarterback.empty());
}

}  // namespace
}  // namespace tally
