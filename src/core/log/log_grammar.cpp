#include "core/log/log_grammar.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/model/rule_set.h"

namespace tally {

namespace {

using K = ValueKind;

constexpr std::string_view kSides = "home|visitor";
constexpr std::string_view kKicking = "home|visitor|cancel";

constexpr KeyRule kGameKeys[] = {
    {"date", K::kDate}, {"time", K::kTime}, {"field", K::kText}, {"season", K::kNumber}};
constexpr KeyRule kOfficialKeys[] = {{"referee", K::kText},       {"umpire", K::kText},
                                     {"head-linesman", K::kText}, {"line-judge", K::kText},
                                     {"field-judge", K::kText},   {"side-judge", K::kText},
                                     {"back-judge", K::kText}};
constexpr KeyRule kLeagueKeys[] = {{"rules", K::kChoice, "high-school|college|pro|classic"},
                                   {"indoor", K::kYesNo},
                                   {"time-outs", K::kNumber},
                                   {"minutes", K::kNumber},
                                   {"kick-off", K::kNumber},
                                   {"safety-kick", K::kNumber},
                                   {"touch-back", K::kNumber},
                                   {"try", K::kNumber},
                                   {"first-downs", K::kCodes},
                                   {"overtime", K::kChoice, "carry-on|kick-off|placed"},
                                   {"overtime-from", K::kNumber}};
constexpr KeyRule kResumeKeys[] = {{"size", K::kNumber}, {"checksum", K::kText}};
constexpr KeyRule kKickingAnswer[] = {{"kicking", K::kChoice, kKicking, true}};
constexpr KeyRule kKickOffKeys[] = {
    {"kicker", K::kPlayer},
    {"returner", K::kPlayer},
    {"tackler", K::kPlayer},
    {"assist", K::kPlayer},
    {"kicked-to", K::kSpot},
    {"to", K::kSpot},
    {"result", K::kChoice, "returned|touchback|out-of-bounds|fair-catch"},
    {"onside", K::kChoice, "successful|unsuccessful"},
    {"recovery", K::kChoice, kSides},
    {"recoverer", K::kPlayer},
    {"rekick", K::kYesNo, {}, true},
    {"clock", K::kClock, {}, true},
};
constexpr KeyRule kPuntKeys[] = {
    {"punter", K::kPlayer},
    {"returner", K::kPlayer},
    {"tackler", K::kPlayer},
    {"assist", K::kPlayer},
    {"punted-to", K::kSpot},
    {"to", K::kSpot},
    {"result", K::kChoice, "returned|touchback|downed|out-of-bounds|fair-catch"},
    {"blocked", K::kYesNo},
    {"recovery", K::kChoice, kSides},
    {"recoverer", K::kPlayer},
    {"clock", K::kClock, {}, true},
};
constexpr KeyRule kPlaceKickKeys[] = {
    {"kicker", K::kPlayer},
    {"result", K::kChoice, "good|blocked|wide-left|wide-right|short"},
    {"blocker", K::kPlayer},
    {"recovery", K::kChoice, kSides},
    {"recoverer", K::kPlayer},
    {"to", K::kSpot},
    {"clock", K::kClock, {}, true},
};
constexpr KeyRule kRushKeys[] = {
    {"qb", K::kPlayer},
    {"rusher", K::kPlayer},
    {"tackler", K::kPlayer},
    {"assist", K::kPlayer},
    {"yards", K::kNumber},
    {"type", K::kCode},
    {"to", K::kSpot},
    {"recovery", K::kChoice, kSides},
    {"recoverer", K::kPlayer},
    {"first-down", K::kYesNo, {}, true},
    {"clock", K::kClock, {}, true},
};
constexpr KeyRule kPassKeys[] = {
    {"qb", K::kPlayer},
    {"receiver", K::kPlayer},
    {"tackler", K::kPlayer},
    {"assist", K::kPlayer},
    {"interceptor", K::kPlayer},
    {"result", K::kChoice, "complete|incomplete|sack|interception"},
    {"at", K::kSpot},
    {"to", K::kSpot},
    {"yards", K::kNumber},
    {"recovery", K::kChoice, kSides},
    {"recoverer", K::kPlayer},
    {"first-down", K::kYesNo, {}, true},
    {"clock", K::kClock, {}, true},
};
constexpr KeyRule kPenaltyKeys[] = {
    {"penalty", K::kCode},        {"on", K::kPlayer},
    {"yards", K::kNumber},        {"down", K::kNumber},
    {"to-go", K::kNumber},        {"to", K::kSpot},
    {"before-series", K::kYesNo}, {"first-down", K::kYesNo, {}, true},
};
constexpr KeyRule kQuarterKeys[] = {{"kicking", K::kChoice, kKicking, true}};
constexpr KeyRule kEditKeys[] = {
    {"possession", K::kChoice, kSides},
    {"play-type", K::kCode},
    {"code", K::kCode},
    {"score-type", K::kCode},
    {"turnover", K::kCode},
    {"first-down-type", K::kCode},
    {"fumble", K::kCode},
    {"from", K::kSpot},
    {"kick-spot", K::kSpot},
    {"to", K::kSpot},
    {"quarter", K::kEditNumber},
    {"down-before", K::kEditNumber},
    {"down-after", K::kEditNumber},
    {"to-go-before", K::kEditNumber},
    {"to-go-after", K::kEditNumber},
    {"penalty-yards", K::kEditNumber},
    {"time", K::kEditClock},
    {"qb", K::kPlayer},
    {"kicker", K::kPlayer},
    {"punter", K::kPlayer},
    {"rusher", K::kPlayer},
    {"receiver", K::kPlayer},
    {"returner", K::kPlayer},
    {"on", K::kPlayer},
    {"tackler", K::kPlayer},
    {"blocker", K::kPlayer},
    {"assist", K::kPlayer},
    {"interceptor", K::kPlayer},
    {"recoverer", K::kPlayer},
};
constexpr KeyRule kInsertKeys[] = {
    {"play", K::kChoice,
     "kick-off|punt|field-goal|extra-point|rush|pass|offensive-penalty|defensive-penalty|"
     "home-time-out|visitor-time-out|none|cancel"},
};

constexpr std::span<const KeyRule> kNoKeys{};

constexpr std::array kVerbs = {
    VerbRule{"game", kGameKeys},
    VerbRule{"officials", kOfficialKeys},
    VerbRule{"league", kLeagueKeys},
    VerbRule{"home", kNoKeys},
    VerbRule{"visitor", kNoKeys},
    VerbRule{"resume", kResumeKeys},
    VerbRule{"start", kKickingAnswer},
    VerbRule{"kick-off", kKickOffKeys, true},
    VerbRule{"punt", kPuntKeys, true},
    VerbRule{"field-goal", kPlaceKickKeys, true},
    VerbRule{"extra-point", kPlaceKickKeys, true},
    VerbRule{"rush", kRushKeys, true},
    VerbRule{"pass", kPassKeys, true},
    VerbRule{"offensive-penalty", kPenaltyKeys, true},
    VerbRule{"defensive-penalty", kPenaltyKeys, true},
    VerbRule{"time-out", kNoKeys},
    VerbRule{"quarter", kQuarterKeys},
    VerbRule{"down", kNoKeys},
    VerbRule{"possession", kNoKeys},
    VerbRule{"ball-on", kNoKeys},
    VerbRule{"to-go", kNoKeys},
    VerbRule{"edit", kEditKeys},
    VerbRule{"delete", kNoKeys},
    VerbRule{"insert", kInsertKeys},
};

bool IsDigits(std::string_view s, std::size_t most = 9) {
    return !s.empty() && s.size() <= most &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsSignedNumber(std::string_view s) {
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        s.remove_prefix(1);
    return IsDigits(s);
}

// "A<sep>B" or "A<sep>B<sep>C" of digit groups.
bool IsDigitGroups(std::string_view s, char sep, int groups) {
    for (int i = 0; i < groups; ++i) {
        const std::size_t at = i + 1 < groups ? s.find(sep) : s.size();
        if (at == std::string_view::npos || !IsDigits(s.substr(0, at), 4))
            return false;
        s.remove_prefix(std::min(s.size(), at + 1));
    }
    return true;
}

bool IsYardLineText(std::string_view s) {
    return s.empty() || IsSignedNumber(s) || s.front() == 'g' || s.front() == 'G';
}

// Every line of a log asks for its verb's rule several times, so the rules
// are found through a small open-addressed table built at compile time,
// keyed by the verb's length, first and last letters.
constexpr std::uint32_t VerbKey(std::string_view verb) {
    return verb.empty()
               ? 0
               : static_cast<std::uint32_t>(verb.size()) << 16 |
                     static_cast<std::uint32_t>(static_cast<unsigned char>(verb.front())) << 8 |
                     static_cast<unsigned char>(verb.back());
}

constexpr std::size_t kVerbSlots = 64;  // a power of two, well above the verbs

constexpr std::size_t VerbSlot(std::uint32_t key) {
    return (key * 2654435761u) >> 26 & (kVerbSlots - 1);
}

// Each slot holds 1 + the index of its verb in kVerbs, or 0.
constexpr auto kVerbTable = [] {
    static_assert(kVerbs.size() < kVerbSlots / 2);
    std::array<std::uint8_t, kVerbSlots> table{};
    for (std::size_t i = 0; i < kVerbs.size(); ++i) {
        std::size_t slot = VerbSlot(VerbKey(kVerbs[i].verb));
        while (table[slot] != 0)
            slot = (slot + 1) & (kVerbSlots - 1);
        table[slot] = static_cast<std::uint8_t>(i + 1);
    }
    return table;
}();

}  // namespace

const VerbRule* FindVerbRule(std::string_view verb) {
    for (std::size_t slot = VerbSlot(VerbKey(verb)); kVerbTable[slot] != 0;
         slot = (slot + 1) & (kVerbSlots - 1)) {
        const VerbRule& rule = kVerbs[kVerbTable[slot] - 1];
        if (rule.verb == verb)
            return &rule;
    }
    return nullptr;
}

const KeyRule* FindKeyRule(const VerbRule& rule, std::string_view key) {
    for (const KeyRule& k : rule.keys) {
        if (k.key == key)
            return &k;
    }
    return nullptr;
}

bool IsOneOf(std::string_view choice, std::string_view choices) {
    while (!choices.empty()) {
        const std::size_t bar = choices.find('|');
        if (choices.substr(0, bar) == choice)
            return true;
        if (bar == std::string_view::npos)
            break;
        choices.remove_prefix(bar + 1);
    }
    return false;
}

bool SameCodeName(std::string_view written, std::string_view name) {
    const auto fold = [](char c) {
        return c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    return written.size() == name.size() &&
           std::equal(written.begin(), written.end(), name.begin(),
                      [&](char a, char b) { return fold(a) == fold(b); });
}

std::string CheckValue(const KeyRule& rule, std::string_view value) {
    const std::string key(rule.key);
    switch (rule.kind) {
        case K::kPlayer:
            if (value.empty())
                return key + " names no player (write - to clear the picker)";
            if (value.size() > 24)
                return key + " names no player: the name is too long";
            return {};
        case K::kSpot: {
            if (value == "-")
                return {};
            std::string_view yard = value;
            if (!yard.empty() && (yard.front() == 'H' || yard.front() == 'V')) {
                yard.remove_prefix(1);
            }
            if (value.empty() || (yard != "-" && (!IsYardLineText(yard) || yard.size() > 4))) {
                return key + "=" + std::string(value) +
                       " is not a spot (write H or V and a yard line, such as V45, H20 or VG)";
            }
            return {};
        }
        case K::kNumber:
        case K::kEditNumber:
            if (value.empty())
                return {};
            if (!IsSignedNumber(value))
                return key + "=" + std::string(value) + " is not a number";
            if (rule.kind == K::kEditNumber && value.size() > 4) {
                return key + "=" + std::string(value) + " is longer than the edit's 4 characters";
            }
            return {};
        case K::kEditClock:
        case K::kClock:
            if (value == "-")
                return {};  // the edits emptied, or Record Time closed without OK
            if (!IsDigitGroups(value, ':', 2)) {
                return key + "=" + std::string(value) + " is not a clock time (write MM:SS)";
            }
            return {};
        case K::kYesNo:
            if (value != "yes" && value != "no")
                return key + " takes yes or no";
            return {};
        case K::kSide:
            if (value != "home" && value != "visitor")
                return key + " takes home or visitor";
            return {};
        case K::kChoice:
            if (!IsOneOf(value, rule.choices)) {
                std::string list(rule.choices);
                std::replace(list.begin(), list.end(), '|', ' ');
                return key + "=" + std::string(value) + " is not one of: " + list;
            }
            return {};
        case K::kCode:
            if (value.empty())
                return key + " names no code";
            return {};
        case K::kCodes:
            if (!FoulSet::FromText(value))
                return key + "=" + std::string(value) + " is not codes separated by commas";
            return {};
        case K::kText:
            if (value.size() > 24)
                return key + " is longer than 24 characters";
            return {};
        case K::kDate:
            if (!IsDigitGroups(value, '/', 3)) {
                return key + "=" + std::string(value) + " is not a date (write M/D/YYYY)";
            }
            return {};
        case K::kTime:
            if (!IsDigitGroups(value, ':', 2)) {
                return key + "=" + std::string(value) + " is not a time of day (write HH:MM)";
            }
            return {};
    }
    return {};
}

}  // namespace tally
