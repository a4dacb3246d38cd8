// The game setup's date, time and season edits: how each value is written into
// its edit and read back from what the scorer typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/game_header.h"

namespace tally {

// "month/day/year", without leading zeros.
std::string DateText(const GameDate& date);
// The date typed as "month/day/year"; nothing unless all three numbers are
// there, the month is 1..12, the day 1..31 and the year not negative.
std::optional<GameDate> ReadDateText(std::string_view text);

// Two-digit hour and minute joined by a colon ("09:05").
std::string TimeText(std::int32_t hour, std::int32_t minute);
struct ClockTime {
    std::int32_t hour = 0;
    std::int32_t minute = 0;
};
// "hour:minute" read like "%d:%d": a number that is not there keeps `before`'s.
ClockTime ReadTimeText(std::string_view text, ClockTime before);

// The season edit: a text that is not a number counts as 0.
std::int32_t ReadSeasonText(std::string_view text);
std::string SeasonText(std::int32_t season);  // "%d"
// The Up and Down buttons: the new season, written in five places ("%5d").
// Up raises to at most 9999 (below 0 counts as 0); Down lowers, wrapping 0 and
// anything above 9999 round to 9999.
std::string SeasonUp(std::string_view text);
std::string SeasonDown(std::string_view text);

}  // namespace tally
