// What every dialog of the program is handed: the message boxes, the sound and
// the remembered places its file dialogs start from. The services outlive the
// dialog; tests hand a ScriptedPrompter and a recording sound, and places only
// where they look at the folders (without, file dialogs start on the documents
// folder and remember nothing).
#pragma once

#include "core/engine/prompter.h"
#include "core/engine/sound_player.h"
#include "core/settings/remembered_places.h"

namespace tally::app {

struct DialogServices {
    Prompter& prompter;
    SoundPlayer& sound;
    RememberedPlaces* places = nullptr;
};

}  // namespace tally::app
