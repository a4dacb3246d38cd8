#include "core/log/log_short_forms.h"

#include <array>
#include <optional>

#include "core/log/log_error.h"
#include "core/log/log_grammar.h"

namespace tally {

namespace {

// The verbs an action line may be written with in short; the set-up lines
// are always written out.
constexpr std::array<std::string_view, 16> kActionVerbs = {
    "kick-off",
    "punt",
    "field-goal",
    "extra-point",
    "rush",
    "pass",
    "offensive-penalty",
    "defensive-penalty",
    "time-out",
    "quarter",
    "down",
    "possession",
    "ball-on",
    "to-go",
    "edit",
    "delete",
};

std::string Initials(std::string_view verb) {
    std::string out(1, verb.front());
    for (std::size_t i = 1; i < verb.size(); ++i) {
        if (verb[i - 1] == '-')
            out += verb[i];
    }
    return out;
}

// The verb that `word`, itself no verb, stands for, when it stands for exactly one.
std::optional<std::string_view> LongVerb(std::string_view word) {
    if (word.empty())
        return std::nullopt;
    std::optional<std::string_view> found;
    for (std::string_view verb : kActionVerbs) {
        const bool prefix = verb.substr(0, word.size()) == word;
        const bool initials = verb.find('-') != std::string_view::npos && Initials(verb) == word;
        if (prefix || initials) {
            if (found && *found != verb)
                return std::nullopt;  // more than one: not a short form
            found = verb;
        }
    }
    if (word == "xp")
        return "extra-point";
    return found;
}

bool IsDigits(std::string_view s) {
    return !s.empty() && s.size() <= 3 && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::string_view FirstPlayerKey(std::string_view verb) {
    if (verb == "rush")
        return "rusher";
    if (verb == "pass")
        return "receiver";
    if (verb == "kick-off" || verb == "punt")
        return "returner";
    if (verb == "field-goal" || verb == "extra-point")
        return "kicker";
    return "on";
}

void ExpandShortForms(LogLine& line) {
    const VerbRule* rule = FindVerbRule(line.verb);
    if (rule == nullptr) {
        if (const auto verb = LongVerb(line.verb)) {
            line.verb = std::string(*verb);
            rule = FindVerbRule(line.verb);
        }
    }
    if (rule == nullptr || !rule->entry)
        return;
    std::vector<std::string> kept;
    const auto set = [&](std::string_view key, std::string value) {
        if (line.Field(key) != nullptr) {
            throw LogError(line.number, "key \"" + std::string(key) + "\" given twice");
        }
        line.fields.push_back({std::string(key), std::move(value)});
    };
    for (std::string& word : line.words) {
        const std::string_view w = word;
        if (IsDigits(w) ||
            (w.size() > 1 && w.back() == '!' && IsDigits(w.substr(0, w.size() - 1)))) {
            set(FirstPlayerKey(line.verb), word);
        } else if (w.size() > 1 && (w.front() == 't' || w.front() == 'a') &&
                   IsDigits(w.substr(1))) {
            set(w.front() == 't' ? "tackler" : "assist", word.substr(1));
        } else if (w.size() > 1 && (w.front() == '+' || w.front() == '-') &&
                   IsDigits(w.substr(1))) {
            set("yards", w.front() == '+' ? word.substr(1) : word);
        } else if (w == "fd" || w == "nfd") {
            set("first-down", w == "fd" ? "yes" : "no");
        } else if (line.verb == "pass" && (w == "inc" || w == "sack" || w == "int")) {
            set("result", w == "inc" ? "incomplete" : w == "sack" ? "sack" : "interception");
        } else {
            kept.push_back(std::move(word));
        }
    }
    line.words = std::move(kept);
}

}  // namespace tally
