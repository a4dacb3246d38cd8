// What every dialog of the program is handed: the message boxes and the sound.
// Both outlive the dialog; tests hand a ScriptedPrompter and a recording sound.
#pragma once

#include "core/engine/prompter.h"
#include "core/engine/sound_player.h"

namespace tally::app {

struct DialogServices {
    Prompter& prompter;
    SoundPlayer& sound;
};

}  // namespace tally::app
