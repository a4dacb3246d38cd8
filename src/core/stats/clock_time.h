// Game-clock spans kept as minutes and seconds, added and subtracted the way
// the possession and drive figures need: one borrow, one carry.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/league_options.h"
#include "core/model/play_facts.h"

namespace tally {

struct ClockTime {
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;

    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

// Minutes and seconds come from game files as they were stored. Spans and sums
// of them are worked out in 64 bits and held to 32 by this, so that a damaged
// file's clock overflows nothing; a valid game's clock comes near neither end.
ClockTime HeldClock(std::int64_t minutes, std::int64_t seconds);

// a - b, borrowing 60 seconds once when the seconds would go negative.
ClockTime Subtract(const ClockTime& a, const ClockTime& b);
// a + b, carrying 60 seconds into a minute once when the seconds reach 60.
ClockTime Add(const ClockTime& a, const ClockTime& b);

// Minutes left in regulation when `quarter` (counted from 0) starts, in 64
// bits so that no stored quarter or league option overflows it.
std::int64_t QuarterStartMinutes(std::int64_t quarter, const LeagueOptions& options);

// Time left in regulation at a play's recorded clock (time left in its quarter).
template <PlaySituation P>
ClockTime RegulationMark(const P& play, const LeagueOptions& options) {
    return HeldClock(
        play.clockMinutes + QuarterStartMinutes(play.quarter + std::int64_t{1}, options),
        play.clockSeconds);
}

// Time left in regulation when the quarter ends.
ClockTime QuarterEndMark(std::int32_t quarter, const LeagueOptions& options);

// "m:ss" ("%d:0%d" below ten seconds, else "%d:%d").
std::string ClockText(const ClockTime& time);

template <PlaySituation P>
bool HasRecordedClock(const P& play) {
    return play.clockSeconds > 0 || play.clockMinutes > 0;
}

}  // namespace tally
