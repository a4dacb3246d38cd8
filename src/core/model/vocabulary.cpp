#include "core/model/vocabulary.h"

#include <array>

#include "core/model/codes.h"

namespace tally {
namespace {

using namespace std::string_view_literals;

constexpr std::array kPlayTypeNames = {
    "No Play"sv,
    "Rush Attempt"sv,
    "Pass Attempt"sv,
    "Punt"sv,
    "Kick Off"sv,
    "Onside Kick"sv,
    "Field Goal Attempt"sv,
    "Extra Point Attempt"sv,
    "2-Point Attempt Rush"sv,
    "2-Point Attempt Pass"sv,
    "Home Time-Out"sv,
    "Visitor Time-Out"sv,
    "Offensive Penalty"sv,
    "Defensive Penalty"sv,
};

constexpr std::array kRushTypeNames = {
    "No Rush"sv,         "Rush"sv,           "Right Rush"sv, "Left Rush"sv, "Middle Rush"sv,
    "Wide Right Rush"sv, "Wide Left Rush"sv, "Slant"sv,      "Trap"sv,      "Draw"sv,
    "Sweep"sv,           "End Around"sv,     "Sneak"sv,      "Kneel"sv,     "Reverse"sv,
};

constexpr std::array kRushVerbPhrases = {
    "rushes"sv,
    "rushes"sv,
    "rushes right"sv,
    "rushes left"sv,
    "rushes up the middle"sv,
    "rushes wide right"sv,
    "rushes wide left"sv,
    "takes slant"sv,
    "takes trap"sv,
    "takes draw"sv,
    "sweeps"sv,
    "takes end around"sv,
    "sneaks"sv,
    "kneels"sv,
    "takes reverse"sv,
};

constexpr std::array kPassResultNames = {
    "No Pass"sv, "Completion"sv, "Incompletion"sv, "Sack"sv, "Interception"sv,
};

constexpr std::array kScoreTypeNames = {
    "No Score"sv,   "Touchdown"sv,         "TD on Runback"sv,      "Def Touchdown"sv,
    "Field Goal"sv, "Extra Point"sv,       "2-Point Conversion"sv, "Def 2-Point Conversion"sv,
    "Safety"sv,     "Safety on Runback"sv,
};

constexpr std::array kFirstDownNames = {
    "No First Down"sv,
    "First Down"sv,
    "First By Penalty"sv,
};

constexpr std::array kTurnoverNames = {
    "No Turnover"sv,
    "Fumble"sv,
    "Interception"sv,
    "Turnover On Downs"sv,
};

constexpr std::array kFumbleNames = {
    "No Fumble"sv,
    "Lost Fumble"sv,
    "Retained Possession"sv,
};

constexpr std::array kKickResultNames = {
    "No Kick"sv,
    "Runback"sv,
    "Touchback"sv,
    "Fair Catch"sv,
    "Kicked Out Of Bounds"sv,
    "Blocked Punt"sv,
    "Onside Kick Successful"sv,
    "Onside Kick Unsuccessful"sv,
    "Field Goal - Short"sv,
    "Field Goal - Wide Left"sv,
    "Field Goal - Wide Right"sv,
    "Field Goal - Good"sv,
    "Blocked Field Goal"sv,
    "Downed By Kicking Team"sv,
};

constexpr std::array kOffensivePenaltyNames = {
    "No Offensive Penalty"sv,
    "Offensive Penalty"sv,
    "Offside"sv,
    "Delay Of Game"sv,
    "Holding/Illegal Use Of Hands"sv,
    "False Start"sv,
    "Illegal Formation"sv,
    "Illegal Shift"sv,
    "Illegal Motion"sv,
    "Illegal Procedure"sv,
    "Ineligible Receiver Downfield"sv,
    "More Than One Man In Motion"sv,
    "Illegal Block"sv,
    "Clipping"sv,
    "Intentional Grounding"sv,
    "Offensive Pass Interference"sv,
    "Illegal Substitution"sv,
    "Incidental Face Mask"sv,
    "Flagrant Face Mask"sv,
    "Too Many Players"sv,
    "Fair Catch Interference"sv,
    "Unnecessary Roughness"sv,
    "Unsportsmanlike Conduct"sv,
    "Forward Pass Beyond Line of Scrimage"sv,
    "Excessive Crowd Noise"sv,
    "Excessive Time Outs"sv,
    "Less Than Seven Men On Line"sv,
    "Kick Off Out Of Bounds"sv,
    "Tripping"sv,
    "Invalid Fair Catch"sv,
    "Other"sv,
};

constexpr std::array kDefensivePenaltyNames = {
    "No Defensive Penalty"sv,
    "Defensive Penalty"sv,
    "Offside"sv,
    "Encroachment"sv,
    "Pass Interference"sv,
    "Holding/IllegalUseOfHands"sv,
    "Nuetral Zone Infraction"sv,
    "Roughing the Passer"sv,
    "Roughing the Kicker"sv,
    "Piling On"sv,
    "Unnecessary Roughness"sv,
    "Incidental Face Mask"sv,
    "Flagrant Face Mask"sv,
    "Unsportsmanlike Conduct"sv,
    "Illegal Substitution"sv,
    "Excessive Crowd Noise"sv,
    "Excessive Time Outs"sv,
    "Too Many Players"sv,
    "Tripping"sv,
    "Illegal Return"sv,
    "Invalid Fair Catch"sv,
    "Other"sv,
};

constexpr std::array kPositionNames = {
    "Bench"sv,         "Quarterback"sv,    "Kicker"sv,           "Placekicker"sv,
    "Punter"sv,        "Center"sv,         "Running Back"sv,     "Fullback"sv,
    "Tailback"sv,      "Cornerback"sv,     "Safety"sv,           "Free Safety"sv,
    "Strong Safety"sv, "Linebacker"sv,     "Offensive Line"sv,   "Defensive Line"sv,
    "Guard"sv,         "Tackle"sv,         "Offensive Tackle"sv, "Defensive Tackle"sv,
    "Wide Receiver"sv, "Tight End"sv,      "Defensive End"sv,    "Flanker"sv,
    "Split End"sv,     "Defensive Back"sv,
};

constexpr std::array kPositionAbbreviations = {
    "B"sv,  "QB"sv, "K"sv,  "PK"sv, "P"sv,  "C"sv,  "RB"sv, "FB"sv, "TB"sv,
    "CB"sv, "S"sv,  "FS"sv, "SS"sv, "LB"sv, "OL"sv, "DL"sv, "G"sv,  "T"sv,
    "OT"sv, "DT"sv, "WR"sv, "TE"sv, "DE"sv, "FL"sv, "SE"sv, "DB"sv,
};

constexpr std::array kStarterStatusNames = {
    "Not a Starter"sv,
    "Offensive Starter"sv,
    "Defensive Starter"sv,
    "Starts Both"sv,
};

constexpr std::array kStatCategoryNames = {
    "Passer"sv, "Rusher"sv, "Receiver"sv, "Punter"sv, "Field Goal"sv, "Returns"sv, "Defender"sv,
};

constexpr std::array kPeriodNames = {
    "1st"sv, "2nd"sv, "3rd"sv, "4th"sv, "OT1"sv, "OT2"sv, "OT3"sv,
    "OT4"sv, "OT5"sv, "OT6"sv, "OT7"sv, "OT8"sv, "OT9"sv,
};

static_assert(kPlayTypeNames.size() == 14);
static_assert(kRushTypeNames.size() == 15 && kRushVerbPhrases.size() == 15);
static_assert(kKickResultNames.size() == 14);
static_assert(kOffensivePenaltyNames.size() == offensive_penalty::kCount);
static_assert(kDefensivePenaltyNames.size() == defensive_penalty::kCount);
static_assert(kPositionNames.size() == position::kCount);
static_assert(kPositionAbbreviations.size() == position::kCount);
static_assert(kStatCategoryNames.size() == 7);

template <std::size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& table, std::int32_t code,
                        std::string_view fallback) {
    if (code < 0 || static_cast<std::size_t>(code) >= N) {
        return fallback;
    }
    return table[static_cast<std::size_t>(code)];
}

}  // namespace

std::string_view PlayTypeName(std::int32_t code) {
    return Lookup(kPlayTypeNames, code, "No Play");
}
std::string_view RushTypeName(std::int32_t code) {
    return Lookup(kRushTypeNames, code, "Rush");
}
std::string_view RushVerbPhrase(std::int32_t code) {
    return Lookup(kRushVerbPhrases, code, "rushes");
}
std::string_view PassResultName(std::int32_t code) {
    return Lookup(kPassResultNames, code, "No Pass");
}
std::string_view ScoreTypeName(std::int32_t code) {
    return Lookup(kScoreTypeNames, code, "No Score");
}
std::string_view FirstDownName(std::int32_t code) {
    return Lookup(kFirstDownNames, code, "No First Down");
}
std::string_view TurnoverName(std::int32_t code) {
    return Lookup(kTurnoverNames, code, "No Turnover");
}
std::string_view FumbleName(std::int32_t code) {
    return Lookup(kFumbleNames, code, "No Fumble");
}
std::string_view KickResultName(std::int32_t code) {
    return Lookup(kKickResultNames, code, "No Kick");
}

std::string_view KickMissWord(std::int32_t kickResult) {
    switch (kickResult) {
        case kick_result::kShort:
            return "short";
        case kick_result::kWideLeft:
            return "wide left";
        case kick_result::kWideRight:
            return "wide right";
        case kick_result::kBlockedFieldGoal:
            return "blocked";
        default:
            return "no good";
    }
}

std::string_view OffensivePenaltyName(std::int32_t code) {
    return Lookup(kOffensivePenaltyNames, code, "Offensive Penalty");
}
std::string_view DefensivePenaltyName(std::int32_t code) {
    return Lookup(kDefensivePenaltyNames, code, "Defensive Penalty");
}
std::string_view PositionName(std::int32_t code) {
    return Lookup(kPositionNames, code, "Bench");
}
std::string_view PositionAbbreviation(std::int32_t code) {
    return Lookup(kPositionAbbreviations, code, "B");
}
std::string_view StarterStatusName(std::int32_t code) {
    return Lookup(kStarterStatusNames, code, "Unknown");
}
std::string_view StatCategoryName(std::int32_t code) {
    return Lookup(kStatCategoryNames, code, "");
}
std::string_view PeriodName(std::int32_t index) {
    return Lookup(kPeriodNames, index, "OT");
}

std::int32_t PositionFromAbbreviation(std::string_view abbreviation) {
    // Bench is the answer for anything unknown, so its own "B" is never matched.
    for (std::size_t code = 1; code < kPositionAbbreviations.size(); ++code) {
        if (kPositionAbbreviations[code] == abbreviation) {
            return static_cast<std::int32_t>(code);
        }
    }
    return position::kBench;
}

std::string_view OrdinalSuffix(int n) {
    if (n > 20) {
        n -= 20;
        while (n > 10) {
            n -= 10;
        }
    }
    switch (n) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::span<const std::string_view> PlayTypeNames() {
    return kPlayTypeNames;
}
std::span<const std::string_view> RushTypeNames() {
    return kRushTypeNames;
}
std::span<const std::string_view> RushVerbPhrases() {
    return kRushVerbPhrases;
}
std::span<const std::string_view> PassResultNames() {
    return kPassResultNames;
}
std::span<const std::string_view> ScoreTypeNames() {
    return kScoreTypeNames;
}
std::span<const std::string_view> FirstDownNames() {
    return kFirstDownNames;
}
std::span<const std::string_view> TurnoverNames() {
    return kTurnoverNames;
}
std::span<const std::string_view> FumbleNames() {
    return kFumbleNames;
}
std::span<const std::string_view> KickResultNames() {
    return kKickResultNames;
}
std::span<const std::string_view> OffensivePenaltyNames() {
    return kOffensivePenaltyNames;
}
std::span<const std::string_view> DefensivePenaltyNames() {
    return kDefensivePenaltyNames;
}
std::span<const std::string_view> PositionNames() {
    return kPositionNames;
}
std::span<const std::string_view> PositionAbbreviations() {
    return kPositionAbbreviations;
}
std::span<const std::string_view> StarterStatusNames() {
    return kStarterStatusNames;
}
std::span<const std::string_view> StatCategoryNames() {
    return kStatCategoryNames;
}
std::span<const std::string_view> PeriodNames() {
    return kPeriodNames;
}

}  // namespace tally
