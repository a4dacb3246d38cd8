// The League Options dialog's lists, preselection and limits.
#include "core/settings/league_options_form.h"

#include <gtest/gtest.h>

// The limit cases name the first six lists and options; those added after
// them (the rule set's) keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tally {
namespace {

TEST(LeagueOptionsForm, YardLineListsRunInFivesUpToTheHalfLength) {
    const auto outdoor = MakeLeagueOptionLists(50);
    EXPECT_EQ(outdoor.timeOuts.front(), "1");
    EXPECT_EQ(outdoor.timeOuts.back(), "10");
    EXPECT_EQ(outdoor.minutes.size(), 20u);
    EXPECT_EQ(outdoor.kickOff, (std::vector<std::string>{"0", "5", "10", "15", "20", "25", "30",
                                                         "35", "40", "45", "50"}));
    EXPECT_EQ(outdoor.safetyKick, outdoor.kickOff);
    EXPECT_EQ(MakeLeagueOptionLists(25).kickOff,
              (std::vector<std::string>{"0", "5", "10", "15", "20", "25"}));
    EXPECT_EQ(outdoor.touchBack, (std::vector<std::string>{"20", "25", "30", "35"}));
}

TEST(LeagueOptionsForm, PreselectsTheFirstLineBeginningWithTheValue) {
    const auto lists = MakeLeagueOptionLists(50);
    EXPECT_EQ(PreselectedLine(lists.timeOuts, 1), 0);
    EXPECT_EQ(PreselectedLine(lists.minutes, 2), 1);  // "2", not "20"
    EXPECT_EQ(PreselectedLine(lists.minutes, 15), 14);
    EXPECT_EQ(PreselectedLine(lists.kickOff, 35), 7);
    EXPECT_EQ(PreselectedLine(lists.kickOff, 3), 6);  // a value off the list: "30" begins with 3
    EXPECT_EQ(PreselectedLine(lists.timeOuts, 0), -1);
    EXPECT_EQ(PreselectedLine(lists.kickOff, 51), -1);
}

struct LimitCase {
    const char* name;
    bool indoorBefore;
    LeagueOptionsForm form;
    LeagueOptions expected;
};

// The case's name, not a dump of its bytes (pointers differ in every build).
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class LeagueOptionsLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LeagueOptionsLimits, AreAppliedOnOk) {
    LeagueOptions options;
    options.indoorField = GetParam().indoorBefore;
    ApplyLeagueOptionsForm(GetParam().form, options);
    EXPECT_EQ(options, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LeagueOptionsLimits,
    ::testing::Values(LimitCase{"ChosenLinesAreStored",
                                false,
                                {"4", "12", "30", "20", false, "30"},
                                {false, 4, 12, 30, 20, 30}},
                      LimitCase{"EmptyChoicesReadAsZeroAndAreRaised",
                                false,
                                {"", "", "", "", false, ""},
                                {false, 1, 1, 0, 0, 20}},
                      LimitCase{"TooLargeValuesAreLowered",
                                false,
                                {"11", "99", "60", "51", false, "40"},
                                {false, 10, 20, 50, 50, 20}},
                      // The yard lines chosen when switching to indoor are limited by the 50 in
                      // force when the dialog opened, not by the new 25.
                      LimitCase{"SwitchingToIndoorLimitsByTheOldHalfLength",
                                false,
                                {"3", "15", "40", "35", true, "35"},
                                {true, 3, 15, 40, 35, 35}},
                      LimitCase{"IndoorLimitsByTwentyFive",
                                true,
                                {"3", "15", "40", "30", true, "25"},
                                {true, 3, 15, 25, 25, 25}},
                      LimitCase{"NegativeYardLinesBecomeZero",
                                true,
                                {"-2", "-1", "-5", "-10", false, "-20"},
                                {false, 1, 1, 0, 0, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tally

namespace tally {
namespace {

// The dialog's rule-set choice and the log's rules= fill the same options, on
// either field: the dialog's lines are those the options come back as.
TEST(LeagueOptionsForm, ChoosingARuleSetFillsWhatTheOptionsTakeFromIt) {
    for (const bool indoor : {false, true}) {
        for (const RuleSet rules : kRuleSets) {
            LeagueOptions opened;
            opened.indoorField = indoor;
            LeagueOptionsForm form = OpenLeagueOptionsForm(opened);
            ChooseRuleSet(form, rules, opened.halfLength());
            LeagueOptions chosen = opened;
            ApplyLeagueOptionsForm(form, chosen);
            LeagueOptions filled = opened;
            filled.ApplyRuleSet(rules);
            EXPECT_EQ(chosen, filled) << RuleSetWord(rules) << (indoor ? " indoors" : "");
        }
    }
    LeagueOptions indoor;
    indoor.indoorField = true;
    indoor.ApplyRuleSet(RuleSet::kHighSchool);
    EXPECT_EQ(indoor.kickOffFrom, 25);  // the 40 held to the indoor half
    EXPECT_EQ(indoor.overtimeFrom, 10);
}

}  // namespace
}  // namespace tally
