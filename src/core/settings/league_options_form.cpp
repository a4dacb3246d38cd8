#include "core/settings/league_options_form.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tally {

namespace {

std::vector<std::string> Numbers(int from, int to, int step) {
    std::vector<std::string> lines;
    for (int n = from; n <= to; n += step) {
        lines.push_back(std::to_string(n));
    }
    return lines;
}

// Reads the leading decimal number of a line; an empty or non-numeric text reads as 0.
int NumberOf(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    if (at < text.size() && text[at] == '+') {
        ++at;
    }
    int value = 0;
    std::from_chars(text.data() + at, text.data() + text.size(), value);
    return value;
}

}  // namespace

LeagueOptionLists MakeLeagueOptionLists(int halfLength) {
    LeagueOptionLists lists;
    lists.timeOuts = Numbers(1, 10, 1);
    lists.minutes = Numbers(1, 20, 1);
    lists.kickOff = Numbers(0, halfLength, 5);
    lists.safetyKick = lists.kickOff;
    for (const int yard : LeagueOptions::kTouchBackChoices) {
        lists.touchBack.push_back(std::to_string(yard));
    }
    for (const RuleSet rules : kRuleSets) {
        lists.ruleSets.emplace_back(RuleSetName(rules));
    }
    lists.tryFrom = Numbers(1, halfLength, 1);
    for (const OvertimeStart start : kOvertimeStarts) {
        lists.overtime.push_back(OvertimeStartLine(start));
    }
    lists.overtimeFrom = Numbers(5, halfLength, 5);
    return lists;
}

std::string OvertimeStartLine(OvertimeStart start) {
    switch (start) {
        case OvertimeStart::kKickOff:
            return "Kick Off";
        case OvertimeStart::kPlacedBall:
            return "Ball Placed";
        case OvertimeStart::kCarryOn:
            break;
    }
    return "Carry On";
}

LeagueOptionsForm OpenLeagueOptionsForm(const LeagueOptions& options) {
    LeagueOptionsForm form;
    form.timeOuts = std::to_string(options.timeOutsPerHalf);
    form.minutes = std::to_string(options.minutesPerQuarter);
    form.kickOff = std::to_string(options.kickOffFrom);
    form.safetyKick = std::to_string(options.safetyKickFrom);
    form.indoorField = options.indoorField;
    form.touchBack = std::to_string(options.kickOffTouchBackTo);
    form.ruleSet = std::string(RuleSetName(options.ruleSet));
    form.tryFrom = std::to_string(options.tryFrom);
    form.overtime = OvertimeStartLine(options.overtimeStart);
    form.overtimeFrom = std::to_string(options.overtimeFrom);
    form.firstDownFouls = options.firstDownFouls;
    return form;
}

void ChooseRuleSet(LeagueOptionsForm& form, RuleSet rules, int halfLength) {
    const RuleSetFill fill = FillOf(rules);
    const auto yard = [halfLength](int y) { return std::to_string(std::clamp(y, 0, halfLength)); };
    form.ruleSet = std::string(RuleSetName(rules));
    form.kickOff = yard(fill.kickOffFrom);
    form.touchBack = std::to_string(fill.kickOffTouchBackTo);
    form.tryFrom = yard(fill.tryFrom);
    form.overtime = OvertimeStartLine(fill.overtimeStart);
    form.overtimeFrom = yard(fill.overtimeFrom);
    form.firstDownFouls = fill.firstDownFouls;
}

int PreselectedLine(const std::vector<std::string>& lines, int value) {
    const std::string prefix = std::to_string(value);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with(prefix)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void HoldLeagueOptions(LeagueOptions& options, int halfLength) {
    options.timeOutsPerHalf = std::clamp(options.timeOutsPerHalf, 1, 10);
    options.minutesPerQuarter = std::clamp(options.minutesPerQuarter, 1, 20);
    options.kickOffFrom = std::clamp(options.kickOffFrom, 0, halfLength);
    options.safetyKickFrom = std::clamp(options.safetyKickFrom, 0, halfLength);
    // A try or an overtime series from the goal line itself has no down to play.
    options.tryFrom = std::clamp(options.tryFrom, 1, halfLength);
    options.overtimeFrom = std::clamp(options.overtimeFrom, 1, halfLength);
    if (!LeagueOptions::IsTouchBackChoice(options.kickOffTouchBackTo)) {
        options.kickOffTouchBackTo = LeagueOptions::kTouchBackChoices[0];
    }
}

void ApplyLeagueOptionsForm(const LeagueOptionsForm& form, LeagueOptions& options) {
    const int halfLength = options.halfLength();
    options.timeOutsPerHalf = NumberOf(form.timeOuts);
    options.minutesPerQuarter = NumberOf(form.minutes);
    options.kickOffFrom = NumberOf(form.kickOff);
    options.safetyKickFrom = NumberOf(form.safetyKick);
    if (const int touchBack = NumberOf(form.touchBack);
        LeagueOptions::IsTouchBackChoice(touchBack)) {
        options.kickOffTouchBackTo = touchBack;
    }
    for (const RuleSet rules : kRuleSets) {
        if (form.ruleSet == RuleSetName(rules)) {
            options.ruleSet = rules;
        }
    }
    // The lists added with the rule sets keep the option in force when nothing is chosen.
    if (!form.tryFrom.empty()) {
        options.tryFrom = NumberOf(form.tryFrom);
    }
    for (const OvertimeStart start : kOvertimeStarts) {
        if (form.overtime == OvertimeStartLine(start)) {
            options.overtimeStart = start;
        }
    }
    if (!form.overtimeFrom.empty()) {
        options.overtimeFrom = NumberOf(form.overtimeFrom);
    }
    options.firstDownFouls = form.firstDownFouls;
    HoldLeagueOptions(options, halfLength);
    options.indoorField = form.indoorField;
}

}  // namespace tally
