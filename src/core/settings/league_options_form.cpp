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
    return lists;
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
    HoldLeagueOptions(options, halfLength);
    options.indoorField = form.indoorField;
}

}  // namespace tally
