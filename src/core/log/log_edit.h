// The edit-play dialog driven from an "edit" line of the log.
#pragma once

#include "core/engine/prompter.h"
#include "core/engine/scorebook.h"
#include "core/engine/sound_player.h"
#include "core/entry/play_edit.h"
#include "core/log/log_line.h"

namespace tally {

// Opens the dialog on the play being built, changes the codes, spots and edits
// the line names, then the players (from the lists as the new codes fill them),
// and presses OK. Throws LogError for a value the dialog cannot take. `opened`
// and `accepted`, when given, receive the form as it opened and as OK took it.
bool RunEditLine(const LogLine& line, Scorebook& book, Prompter& prompter, SoundPlayer& sound,
                 EditPlayForm* opened = nullptr, EditPlayForm* accepted = nullptr);

}  // namespace tally
