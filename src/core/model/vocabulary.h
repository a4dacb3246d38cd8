// The texts of the stored codes: names, rush verb phrases, kick miss words,
// period names, position abbreviations and the ordinal suffix.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tally {

// Every lookup returns its table's fallback for a code out of range and never
// fails. The views point at string literals, so `.data()` is NUL-terminated and
// may be handed to a printf-style format.
std::string_view PlayTypeName(std::int32_t code);
std::string_view RushTypeName(std::int32_t code);
std::string_view RushVerbPhrase(std::int32_t code);
std::string_view PassResultName(std::int32_t code);
std::string_view ScoreTypeName(std::int32_t code);
std::string_view FirstDownName(std::int32_t code);
std::string_view TurnoverName(std::int32_t code);
std::string_view FumbleName(std::int32_t code);
std::string_view KickResultName(std::int32_t code);
// "short", "wide left", "wide right", "blocked", or "no good" for any other result.
std::string_view KickMissWord(std::int32_t kickResult);
std::string_view OffensivePenaltyName(std::int32_t code);
std::string_view DefensivePenaltyName(std::int32_t code);
std::string_view PositionName(std::int32_t code);
std::string_view PositionAbbreviation(std::int32_t code);
std::string_view StarterStatusName(std::int32_t code);
std::string_view StatCategoryName(std::int32_t code);
// Quarters and downs alike, both counted from 0: "1st" .. "4th", "OT1" .. "OT9", else "OT".
std::string_view PeriodName(std::int32_t index);

// The position whose abbreviation is exactly `abbreviation` (case-sensitive);
// 0 (bench) for anything else, "B" included.
std::int32_t PositionFromAbbreviation(std::string_view abbreviation);

// "st", "nd", "rd" or "th" for n: 1st, 2nd, 3rd, 4th .. 20th, 21st, 22nd ...
std::string_view OrdinalSuffix(int n);

// Whole tables in code order, for the lists the user picks from: a list's
// index is the stored code.
std::span<const std::string_view> PlayTypeNames();
std::span<const std::string_view> RushTypeNames();
std::span<const std::string_view> RushVerbPhrases();
std::span<const std::string_view> PassResultNames();
std::span<const std::string_view> ScoreTypeNames();
std::span<const std::string_view> FirstDownNames();
std::span<const std::string_view> TurnoverNames();
std::span<const std::string_view> FumbleNames();
std::span<const std::string_view> KickResultNames();
std::span<const std::string_view> OffensivePenaltyNames();
std::span<const std::string_view> DefensivePenaltyNames();
std::span<const std::string_view> PositionNames();
std::span<const std::string_view> PositionAbbreviations();
std::span<const std::string_view> StarterStatusNames();
std::span<const std::string_view> StatCategoryNames();
std::span<const std::string_view> PeriodNames();

}  // namespace tally
