// The league options and field type every football rule reads. One value,
// passed to whatever needs it; the settings file and the options dialog fill it.
#pragma once

#include "core/model/rule_set.h"

namespace tally {

struct LeagueOptions {
    static constexpr int kOutdoorHalfLength = 50;
    static constexpr int kIndoorHalfLength = 25;
    // The yard lines a league may bring a kick-off touch back out to.
    static constexpr int kTouchBackChoices[] = {20, 25, 30, 35};
    static bool IsTouchBackChoice(int yard) {
        for (const int choice : kTouchBackChoices) {
            if (yard == choice) {
                return true;
            }
        }
        return false;
    }

    bool indoorField = false;  // the "50 Yard (Indoor/Arena)" field type
    int timeOutsPerHalf = 3;
    int minutesPerQuarter = 15;
    int kickOffFrom = 35;                           // yard line in the kicking side's own half
    int safetyKickFrom = 25;                        // free-kick yard line after a safety
    int kickOffTouchBackTo = kTouchBackChoices[0];  // outdoors; indoors it is always 15

    // Where a touchback of a punt or field goal puts the ball, and of a kick-off.
    int touchBackTo() const { return indoorField ? 15 : 20; }
    int kickOffTouchBackSpot() const { return indoorField ? 15 : kickOffTouchBackTo; }

    // The rule set names the level the league plays at; choosing one fills the
    // options below and the two kick-off lines above, each still changeable on
    // its own. The defaults are the Classic set's.
    RuleSet ruleSet = RuleSet::kClassic;
    int tryFrom = 2;  // the yard line of the try after a touchdown, and its distance
    FoulSet firstDownFouls = FillOf(RuleSet::kClassic).firstDownFouls;  // defensive codes
    OvertimeStart overtimeStart = OvertimeStart::kCarryOn;
    int overtimeFrom = 25;  // the placed overtime ball's yard line, in the defence's half

    // Takes `rules` and what it fills; the yard lines held to this field.
    void ApplyRuleSet(RuleSet rules) {
        const RuleSetFill fill = FillOf(rules);
        ruleSet = rules;
        kickOffFrom = HeldYard(fill.kickOffFrom);
        kickOffTouchBackTo = fill.kickOffTouchBackTo;
        tryFrom = HeldYard(fill.tryFrom);
        firstDownFouls = fill.firstDownFouls;
        overtimeStart = fill.overtimeStart;
        overtimeFrom = HeldYard(fill.overtimeFrom);
    }

    // Yards from a goal line to midfield.
    int halfLength() const { return indoorField ? kIndoorHalfLength : kOutdoorHalfLength; }
    int HeldYard(int yard) const {
        return yard < 0 ? 0 : yard > halfLength() ? halfLength() : yard;
    }

    friend bool operator==(const LeagueOptions&, const LeagueOptions&) = default;
};

}  // namespace tally
