// The team dialog's rules: starters preselected by name, OK storing texts and
// the chosen starters, choices that follow their players through a roster
// edit, and the reserved word cleared however the dialog closes.
#include <gtest/gtest.h>

#include "core/model/team_form.h"

namespace tally {
namespace {

Player Make(const char* name, std::int32_t number) {
    Player p;
    p.name.Set(name);
    p.number = number;
    return p;
}

Team Badgers() {
    Team team;
    team.name.Set("Brenmoor Badgers");
    team.coach.Set("Pat Head");
    team.Add(Make("Sam Boot", 9));   // 0
    team.Add(Make("Al Arm", 12));    // 1
    team.Add(Make("Sam Boot", 30));  // 2: a second Sam Boot
    team.starterQuarterback.Set("Al Arm");
    team.starterKicker.Set("Sam Boot");
    team.starterPunter.Set("Nobody Here");
    team.reserved1 = 7;
    return team;
}

TEST(TeamForm, OpensOnTheTextsAndTheLastPlayerOfEachStartersName) {
    const TeamForm form = OpenTeamForm(Badgers());
    EXPECT_EQ(form.name, "Brenmoor Badgers");
    EXPECT_EQ(form.coach, "Pat Head");
    EXPECT_EQ(form.assistant, "");
    EXPECT_EQ(form.starterLine(StarterRole::kQuarterback), 1u);
    EXPECT_EQ(form.starterLine(StarterRole::kKicker), 2u);  // the later Sam Boot
    EXPECT_EQ(form.starterLine(StarterRole::kPunter), std::nullopt);
    EXPECT_EQ(form.starterLine(StarterRole::kFieldGoalKicker), std::nullopt);  // empty name
}

TEST(TeamForm, OkStoresTheTextsAndOnlyTheStartersChosen) {
    Team team = Badgers();
    TeamForm form = OpenTeamForm(team);
    form.name = "Kestrel Bay Otters";
    form.starterLine(StarterRole::kQuarterback) = 0;
    form.starterLine(StarterRole::kKicker).reset();
    form.starterLine(StarterRole::kFieldGoalKicker) = 7;  // beyond the roster: no choice
    ApplyTeamForm(form, team);
    EXPECT_EQ(team.name, "Kestrel Bay Otters");
    EXPECT_EQ(team.starterQuarterback, "Sam Boot");
    EXPECT_EQ(team.starterKicker, "Sam Boot");  // unchanged
    EXPECT_EQ(team.starterFieldGoalKicker, "");
    EXPECT_EQ(team.starterPunter, "Nobody Here");
    EXPECT_EQ(team.reserved1, 7);  // OK alone does not close the dialog
}

TEST(TeamForm, LongTextsAreCutToWholeCharacters) {
    Team team;
    TeamForm form = OpenTeamForm(team);
    form.name = std::string(23, 'x') + "\xC3\xA9";  // "é" would straddle the 24th byte
    form.coach = std::string(30, 'c');
    ApplyTeamForm(form, team);
    EXPECT_EQ(team.name, std::string(23, 'x'));
    EXPECT_EQ(team.coach, std::string(24, 'c'));
}

TEST(TeamForm, ChoicesFollowTheirPlayersThroughARosterEdit) {
    Team team = Badgers();
    TeamForm form = OpenTeamForm(team);
    form.starterLine(StarterRole::kPunter) = 1;  // just picked, not yet stored
    const auto names = ChosenStarterNames(form, team);

    team.Add(Make("Zed Zero", -1));
    team.SortByNumber();  // Zed Zero, Sam Boot (9), Al Arm, Sam Boot (30)
    ChooseStarters(form, team, names);
    EXPECT_EQ(form.starterLine(StarterRole::kPunter), 2u);
    EXPECT_EQ(form.starterLine(StarterRole::kQuarterback), 2u);
    EXPECT_EQ(form.starterLine(StarterRole::kKicker), 3u);
    EXPECT_EQ(form.starterLine(StarterRole::kFieldGoalKicker), std::nullopt);
}

TEST(TeamForm, ClosingClearsTheReservedWord) {
    Team team = Badgers();
    CloseTeamDialog(team);
    EXPECT_EQ(team.reserved1, 0);
}

}  // namespace
}  // namespace tally
