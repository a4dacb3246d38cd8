// Clock spans of the possession and drive figures.
#include "core/stats/clock_time.h"

#include <algorithm>
#include <limits>

#include "core/model/format.h"

namespace tally {

ClockTime HeldClock(std::int64_t minutes, std::int64_t seconds) {
    const auto held = [](std::int64_t value) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    };
    return {held(minutes), held(seconds)};
}

ClockTime Subtract(const ClockTime& a, const ClockTime& b) {
    std::int64_t minutes = std::int64_t{a.minutes} - b.minutes;
    std::int64_t seconds = std::int64_t{a.seconds} - b.seconds;
    if (seconds < 0) {
        seconds += 60;
        minutes -= 1;
    }
    return HeldClock(minutes, seconds);
}

ClockTime Add(const ClockTime& a, const ClockTime& b) {
    std::int64_t minutes = std::int64_t{a.minutes} + b.minutes;
    std::int64_t seconds = std::int64_t{a.seconds} + b.seconds;
    if (seconds >= 60) {
        seconds -= 60;
        minutes += 1;
    }
    return HeldClock(minutes, seconds);
}

ClockTime QuarterEndMark(std::int32_t quarter, const LeagueOptions& options) {
    return HeldClock(QuarterStartMinutes(quarter + std::int64_t{1}, options), 0);
}

std::int64_t QuarterStartMinutes(std::int64_t quarter, const LeagueOptions& options) {
    return (4 - quarter) * options.minutesPerQuarter;
}

std::string ClockText(const ClockTime& time) {
    return Format(time.seconds < 10 ? "%d:0%d" : "%d:%d", time.minutes, time.seconds);
}

}  // namespace tally
