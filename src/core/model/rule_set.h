// The rule sets a league may play by (high school, college, professional, and
// the program's classic rules) and the small values their rules are made of:
// the defensive fouls that bring an automatic first down and how overtime starts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tally {

enum class RuleSet : std::uint8_t { kClassic, kHighSchool, kCollege, kProfessional };

inline constexpr RuleSet kRuleSets[] = {RuleSet::kClassic, RuleSet::kHighSchool, RuleSet::kCollege,
                                        RuleSet::kProfessional};

// "classic", "high-school", "college", "pro": the word of the settings file and the log.
std::string_view RuleSetWord(RuleSet rules);
std::optional<RuleSet> RuleSetFromWord(std::string_view word);
// "Classic", "High School", "College", "Professional": what the League Options dialog lists.
std::string_view RuleSetName(RuleSet rules);

// How Quarter Up into an overtime period leaves the ball.
enum class OvertimeStart : std::uint8_t {
    kCarryOn,     // the fourth quarter's situation carries on; the scorer sets it by hand
    kKickOff,     // a kick off is due: who kicks is asked
    kPlacedBall,  // first and 10 (or goal) for the side asked for, at the overtime yard line
};

inline constexpr OvertimeStart kOvertimeStarts[] = {
    OvertimeStart::kCarryOn, OvertimeStart::kKickOff, OvertimeStart::kPlacedBall};

// "carry-on", "kick-off", "placed".
std::string_view OvertimeStartWord(OvertimeStart start);
std::optional<OvertimeStart> OvertimeStartFromWord(std::string_view word);

// A set of defensive penalty codes (0 .. 21), written as their codes in
// ascending order separated by commas ("5,7,8,9"; "none" for none).
class FoulSet {
  public:
    constexpr FoulSet() = default;
    constexpr FoulSet(std::initializer_list<std::int32_t> codes) {
        for (const std::int32_t code : codes) {
            Add(code);
        }
    }
    constexpr bool Has(std::int32_t code) const {
        return code >= 0 && code < kCodes && (bits_ >> code & 1u) != 0;
    }
    constexpr void Add(std::int32_t code) {
        if (code >= 0 && code < kCodes) {
            bits_ |= 1u << code;
        }
    }

    std::string Text() const;
    // Nothing for text that is not such a list, or names a code past 21.
    static std::optional<FoulSet> FromText(std::string_view text);

    friend constexpr bool operator==(const FoulSet&, const FoulSet&) = default;

  private:
    static constexpr std::int32_t kCodes = 22;
    std::uint32_t bits_ = 0;
};

// Whether the set's statistics charge a sack's loss to rushing, a rush attempt
// (college and high school); professional figures subtract it from passing, and
// Classic counts a pass attempt of no yards.
constexpr bool SacksAreRushes(RuleSet rules) {
    return rules == RuleSet::kHighSchool || rules == RuleSet::kCollege;
}

// What a rule set fills in the league options; every one of them can still be
// changed on its own afterwards. Yard lines are those of a 100-yard field.
struct RuleSetFill {
    int kickOffFrom;
    int kickOffTouchBackTo;
    int tryFrom;  // the yard line of the try, and its distance
    FoulSet firstDownFouls;
    OvertimeStart overtimeStart;
    int overtimeFrom;  // where a placed overtime ball goes, in the defence's half
};

RuleSetFill FillOf(RuleSet rules);

}  // namespace tally
