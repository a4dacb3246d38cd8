// What the League Options dialog shows and how its choices become options:
// the lines of its lists, the preselection, and the limits applied on OK.
#pragma once

#include <string>
#include <vector>

#include "core/model/league_options.h"

namespace tally {

// The lines of the lists, each a number written in decimal.
struct LeagueOptionLists {
    std::vector<std::string> timeOuts;      // 1 .. 10
    std::vector<std::string> minutes;       // 1 .. 20
    std::vector<std::string> kickOff;       // 0, 5, ... halfLength
    std::vector<std::string> safetyKick;    // the same as kickOff
    std::vector<std::string> touchBack;     // 20, 25, 30, 35
    std::vector<std::string> ruleSets;      // "Classic", "High School", "College", "Professional"
    std::vector<std::string> tryFrom;       // 1 .. halfLength
    std::vector<std::string> overtime;      // "Carry On", "Kick Off", "Ball Placed"
    std::vector<std::string> overtimeFrom;  // 5, 10, ... halfLength
};

LeagueOptionLists MakeLeagueOptionLists(int halfLength);

// The first line from the top whose text begins with `value` in decimal; -1 for none.
int PreselectedLine(const std::vector<std::string>& lines, int value);

// The chosen line of each list as the scorer left it (empty for no choice).
struct LeagueOptionsForm {
    std::string timeOuts;
    std::string minutes;
    std::string kickOff;
    std::string safetyKick;
    bool indoorField = false;  // the "50 Yard (Indoor/Arena)" radio
    std::string touchBack;     // "Kick Off Touch Back To"
    std::string ruleSet;       // "Rules"
    std::string tryFrom;       // "Try From"
    std::string overtime;      // "Overtime Starts"
    std::string overtimeFrom;  // "Overtime Ball On"
    // No control of its own: the automatic first downs, from the options in
    // force or the rule set last chosen.
    FoulSet firstDownFouls = LeagueOptions{}.firstDownFouls;
};

// The form as the dialog opens on `options`.
LeagueOptionsForm OpenLeagueOptionsForm(const LeagueOptions& options);

// A rule set chosen in the "Rules" list: the lines it fills (kick off, touch
// back, try, overtime) and the automatic first downs, on a field of `halfLength`.
void ChooseRuleSet(LeagueOptionsForm& form, RuleSet rules, int halfLength);

// The line of an overtime start in the "Overtime Starts" list.
std::string OvertimeStartLine(OvertimeStart start);

// Holds every option to what the lists offer, the yard lines to a field of
// `halfLength`: what the dialog would accept, wherever the options came from.
void HoldLeagueOptions(LeagueOptions& options, int halfLength);

// Stores the form into `options`, limited to the lists' ranges. The yard
// lines are limited by the half length in force when the dialog opened; a
// touch-back line that is not offered, and an empty rule set, try, overtime
// or overtime yard line, leave the one in force.
void ApplyLeagueOptionsForm(const LeagueOptionsForm& form, LeagueOptions& options);

}  // namespace tally
