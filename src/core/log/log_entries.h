// The entry dialogs driven from log lines: each line's values go into the form
// as its dialog opens, then the form's own OK runs.
#pragma once

#include "core/engine/entry_runner.h"
#include "core/engine/scorebook.h"
#include "core/entry/entry_services.h"
#include "core/log/log_line.h"
#include "core/log/log_writer.h"

namespace tally {

// Opens the entry of `kind` on the play being built, fills it from `line` and
// presses OK. Throws LogError for a value the dialog cannot take; false when OK
// left the dialog open. `accepted`, when given, receives the form as it opened
// and as OK took it.
bool RunEntryLine(PlayKind kind, const LogLine& line, Scorebook& book, EntryServices& services,
                  AcceptedEntry* accepted = nullptr);

// The log's verb for the entry of `kind`: the Field Goal button records an
// extra point while a try is pending.
const char* EntryVerb(PlayKind kind, bool conversionPending);

// The Ball On and To Go dialogs, from the line's one word.
void RunBallOnLine(const LogLine& line, Scorebook& book, SoundPlayer& sound);
void RunToGoLine(const LogLine& line, Scorebook& book, SoundPlayer& sound);

}  // namespace tally
