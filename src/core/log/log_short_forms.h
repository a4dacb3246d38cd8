// The short forms of the scorer's log, for the quick-entry line and for log
// files alike: a verb by its first letters where they name one action (`r`,
// `pa`, `pu`) or by the initials of its words (`ko`, `fg`, `xp`, `op`, `dp`);
// on an entry line a bare number for the play's first player, `t54` and `a57`
// for tackler and assist, `+5` and `-3` for yards made, `fd` and `nfd` for
// the first-down answer, and on a pass `inc`, `sack` and `int` for its result.
#pragma once

#include <string>
#include <string_view>

#include "core/log/log_line.h"

namespace tally {

// Rewrites the short forms of `line` into its long form; a word that is not a
// short form stays a word (and is refused where the line takes none).
void ExpandShortForms(LogLine& line);

// The key a bare number names on an entry line: the player the scorer types
// first ("rusher" on a rush, "receiver" on a pass, "returner" on a kick off
// or punt, "kicker" on a field goal, "on" on a penalty).
std::string_view FirstPlayerKey(std::string_view verb);

}  // namespace tally
