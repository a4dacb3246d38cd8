// The rule sets' words and what each fills; the sources of each level's rules
// are listed in the user guide's "Rules the program applies".
#include "core/model/rule_set.h"

#include <algorithm>
#include <charconv>

#include "core/model/codes.h"

namespace tally {

namespace {

namespace dp = defensive_penalty;

struct RuleSetEntry {
    RuleSet rules;
    std::string_view word;
    std::string_view name;
    RuleSetFill fill;
};

// Classic is the program's own rules from before there were rule sets.
constexpr RuleSetEntry kEntries[] = {
    {RuleSet::kClassic,
     "classic",
     "Classic",
     {35, 20, 2,
      FoulSet{dp::kHolding, dp::kRoughingThePasser, dp::kRoughingTheKicker, dp::kPilingOn},
      OvertimeStart::kCarryOn, 25}},
    {RuleSet::kHighSchool,
     "high-school",
     "High School",
     {40, 20, 3, FoulSet{dp::kRoughingThePasser, dp::kRoughingTheKicker},
      OvertimeStart::kPlacedBall, 10}},
    {RuleSet::kCollege,
     "college",
     "College",
     {35, 25, 3,
      FoulSet{dp::kPassInterference, dp::kHolding, dp::kRoughingThePasser, dp::kRoughingTheKicker,
              dp::kPilingOn, dp::kUnnecessaryRoughness, dp::kFlagrantFaceMask, dp::kTripping},
      OvertimeStart::kPlacedBall, 25}},
    {RuleSet::kProfessional,
     "pro",
     "Professional",
     {35, 35, 2,
      FoulSet{dp::kPassInterference, dp::kHolding, dp::kRoughingThePasser, dp::kRoughingTheKicker,
              dp::kPilingOn, dp::kUnnecessaryRoughness, dp::kFlagrantFaceMask,
              dp::kUnsportsmanlikeConduct, dp::kTripping},
      OvertimeStart::kKickOff, 25}},
};

const RuleSetEntry& EntryOf(RuleSet rules) {
    for (const RuleSetEntry& entry : kEntries) {
        if (entry.rules == rules) {
            return entry;
        }
    }
    return kEntries[0];
}

struct OvertimeWord {
    OvertimeStart start;
    std::string_view word;
};

constexpr OvertimeWord kOvertimeWords[] = {{OvertimeStart::kCarryOn, "carry-on"},
                                           {OvertimeStart::kKickOff, "kick-off"},
                                           {OvertimeStart::kPlacedBall, "placed"}};

}  // namespace

std::string_view RuleSetWord(RuleSet rules) {
    return EntryOf(rules).word;
}

std::optional<RuleSet> RuleSetFromWord(std::string_view word) {
    for (const RuleSetEntry& entry : kEntries) {
        if (entry.word == word) {
            return entry.rules;
        }
    }
    return std::nullopt;
}

std::string_view RuleSetName(RuleSet rules) {
    return EntryOf(rules).name;
}

RuleSetFill FillOf(RuleSet rules) {
    return EntryOf(rules).fill;
}

std::string_view OvertimeStartWord(OvertimeStart start) {
    for (const OvertimeWord& w : kOvertimeWords) {
        if (w.start == start) {
            return w.word;
        }
    }
    return kOvertimeWords[0].word;
}

std::optional<OvertimeStart> OvertimeStartFromWord(std::string_view word) {
    for (const OvertimeWord& w : kOvertimeWords) {
        if (w.word == word) {
            return w.start;
        }
    }
    return std::nullopt;
}

std::string FoulSet::Text() const {
    if (bits_ == 0) {
        return "none";
    }
    std::string text;
    for (std::int32_t code = 0; code < kCodes; ++code) {
        if (Has(code)) {
            if (!text.empty()) {
                text += ',';
            }
            text += std::to_string(code);
        }
    }
    return text;
}

std::optional<FoulSet> FoulSet::FromText(std::string_view text) {
    FoulSet set;
    if (text == "none") {
        return set;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string_view item = text.substr(at, comma - at);
        std::int32_t code = -1;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), code);
        if (item.empty() || error != std::errc{} || end != item.data() + item.size() || code < 0 ||
            code >= kCodes) {
            return std::nullopt;
        }
        set.Add(code);
        at = comma + 1;
        if (comma + 1 == text.size()) {
            return std::nullopt;  // a trailing comma names nothing
        }
    }
    return text.empty() ? std::nullopt : std::optional(set);
}

}  // namespace tally
