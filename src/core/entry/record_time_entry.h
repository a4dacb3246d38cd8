// The "Record Time" dialog's rules: the game clock written into the play
// being built, minutes limited to the quarter's length and seconds to 60.
#pragma once

#include "core/engine/sound_player.h"
#include "core/entry/clock_recorder.h"
#include "core/model/league_options.h"
#include "core/model/play.h"

namespace tally {

inline constexpr const char* kRecordTimeCaption = "Record Time";
// Each of the two edits holds at most this many characters.
inline constexpr int kRecordTimeEditLength = 4;

// The dialog as it opens: both edits empty.
RecordTimeForm OpenRecordTime();

// OK: the click, then clockMinutes from the minutes edit limited to 0 .. the
// minutes per quarter, clockSeconds from the seconds edit limited to 0 .. 60;
// empty text reads 0.
void RecordTimeOk(Play& play, const RecordTimeForm& form, const LeagueOptions& options,
                  SoundPlayer& sound);

// The whole step: opens the dialog through `clock`; on OK records the time,
// otherwise leaves the clock of the play as it was.
void RunRecordTime(Play& play, ClockRecorder& clock, SoundPlayer& sound,
                   const LeagueOptions& options);

}  // namespace tally
