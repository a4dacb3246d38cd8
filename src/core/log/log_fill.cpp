#include "core/log/log_fill.h"

#include <algorithm>

#include "core/entry/number_text.h"
#include "core/log/log_error.h"
#include "core/log/log_grammar.h"

namespace tally {

namespace {

bool IsNumberWord(const std::string& value) {
    return !value.empty() && value.size() <= 3 &&
           value.find_first_not_of("0123456789") == std::string::npos;
}

std::string RosterOf(const Team& team) {
    return "the " + team.name.str() + " roster";
}

}  // namespace

void FillPicker(PickerForm& picker, const Team& team, const std::string& value, int line) {
    if (value == "-") {
        ClearPicker(picker);
        return;
    }
    const std::vector<Player>& roster = team.players();
    if (value.size() > 1 && value.back() == '!' &&
        IsNumberWord(value.substr(0, value.size() - 1))) {
        // "87!": typed although nobody on the roster wears it, as the number
        // edit allows; the play then names no one with that number.
        const std::string typed = value.substr(0, value.size() - 1);
        const std::int32_t number = ReadNumberText(typed);
        if (number < 0 || number > 100) {
            throw LogError(line, "number " + typed + " cannot be typed");
        }
        picker.numberText = typed;
        return;
    }
    if (IsNumberWord(value)) {
        const std::int32_t number = ReadNumberText(value);
        if (number < 0 || number > 100) {
            // The number edit would leave the choice to the list: the log names
            // such a player by his name instead.
            throw LogError(line, "number " + value + " cannot be typed; name the player instead");
        }
        for (const Player& p : roster) {
            if (p.number == number) {
                picker.numberText = value;
                return;
            }
        }
        throw LogError(line, "no player numbered " + value + " on " + RosterOf(team));
    }
    for (std::size_t i = 0; i < roster.size(); ++i) {
        if (roster[i].name == value) {
            ChoosePlayerItem(picker, team, i);
            return;
        }
    }
    throw LogError(line, "no player named \"" + value + "\" on " + RosterOf(team));
}

bool NobodyWears(const Team& team, const std::string& value) {
    if (!IsNumberWord(value))
        return false;
    const std::int32_t number = ReadNumberText(value);
    return number >= 0 && number <= 100 &&
           std::none_of(team.players().begin(), team.players().end(),
                        [number](const Player& p) { return p.number == number; });
}

void FillSpot(SpotForm& spot, const std::string& value) {
    if (value == "-") {
        spot.yardLine.clear();
        return;
    }
    std::string_view rest = value;
    if (!rest.empty() && (rest.front() == 'H' || rest.front() == 'V')) {
        spot.homeTicked = rest.front() == 'H';
        rest.remove_prefix(1);
    }
    if (rest == "-")
        spot.yardLine.clear();  // "H-": the radio ticked and the edit emptied
    else if (!rest.empty())
        spot.yardLine = std::string(rest);
}

std::int32_t FindCode(std::span<const std::string_view> names, const std::string& value,
                      std::string_view what, int line) {
    if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos &&
        value.size() <= 3) {
        const std::int32_t code = ReadDecimal(value);
        if (static_cast<std::size_t>(code) < names.size())
            return code;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (SameCodeName(value, names[i]))
            return static_cast<std::int32_t>(i);
    }
    throw LogError(line, "\"" + value + "\" names no " + std::string(what));
}

}  // namespace tally
