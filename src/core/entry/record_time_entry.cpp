#include "core/entry/record_time_entry.h"

#include <algorithm>

#include "core/entry/number_text.h"

namespace tally {
namespace {

constexpr std::int32_t kMostSeconds = 60;

}  // namespace

RecordTimeForm OpenRecordTime() {
    return RecordTimeForm{};
}

void RecordTimeOk(Play& play, const RecordTimeForm& form, const LeagueOptions& options,
                  SoundPlayer& sound) {
    sound.PlayCue(sound_cue::kClick);
    // A damaged settings value below 0 must not turn the limits upside down.
    const std::int32_t mostMinutes = std::max(0, options.minutesPerQuarter);
    play.clockMinutes = std::clamp(ReadDecimal(form.minutes), 0, mostMinutes);
    play.clockSeconds = std::clamp(ReadDecimal(form.seconds), 0, kMostSeconds);
}

void RunRecordTime(Play& play, ClockRecorder& clock, SoundPlayer& sound,
                   const LeagueOptions& options) {
    if (auto filled = clock.RecordTime(OpenRecordTime())) {
        RecordTimeOk(play, *filled, options, sound);
    }
}

}  // namespace tally
