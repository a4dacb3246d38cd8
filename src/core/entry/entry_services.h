// Everything outside the football rules that an entry's OK reaches: the
// scorer's answers, the click of the buttons and the "Record Time" step.
#pragma once

#include "core/engine/prompter.h"
#include "core/engine/sound_player.h"
#include "core/entry/clock_recorder.h"

namespace tally {

// The referenced objects must outlive every call that is given them.
struct EntryServices {
    Prompter& prompter;
    SoundPlayer& sound;
    ClockRecorder& clock;
};

}  // namespace tally
