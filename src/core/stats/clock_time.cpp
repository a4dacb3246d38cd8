#include "core/stats/clock_time.h"

#include "core/model/format.h"

namespace tally {

ClockTime Subtract(const ClockTime& a, const ClockTime& b) {
    ClockTime d{a.minutes - b.minutes, a.seconds - b.seconds};
    if (d.seconds < 0) {
        d.seconds += 60;
        d.minutes -= 1;
    }
    return d;
}

ClockTime Add(const ClockTime& a, const ClockTime& b) {
    ClockTime s{a.minutes + b.minutes, a.seconds + b.seconds};
    if (s.seconds >= 60) {
        s.seconds -= 60;
        s.minutes += 1;
    }
    return s;
}

ClockTime RegulationMark(const Play& play, const LeagueOptions& options) {
    return {play.clockMinutes + (3 - play.quarter) * options.minutesPerQuarter, play.clockSeconds};
}

ClockTime QuarterEndMark(std::int32_t quarter, const LeagueOptions& options) {
    return {(3 - quarter) * options.minutesPerQuarter, 0};
}

std::string ClockText(const ClockTime& time) {
    return Format(time.seconds < 10 ? "%d:0%d" : "%d:%d", time.minutes, time.seconds);
}

bool HasRecordedClock(const Play& play) {
    return play.clockSeconds > 0 || play.clockMinutes > 0;
}

}  // namespace tally
