// Typing a line of the scorer's log into the program's own dialogs, as a scorer
// would: the numbers, list lines, radios, boxes and yard lines the line names,
// into the widgets of the entry dialog (or Edit Play) that is open. The tests
// that score a game through the window share it.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <string>

#include "app/entry/play_edit_dialogs.h"
#include "core/log/log_parser.h"

namespace tally::testing {

// Fills the entry dialog `modal` (rush, pass, kick off, punt, field goal or a
// penalty) from `line`; fails the running test for any other window.
void TypeEntry(QWidget* modal, const LogLine& line);
// Fills Edit Play from an edit line.
void TypeEdit(app::EditPlayWindow* dialog, const LogLine& line);
// Types `value` into `edit` in place of what it held.
void TypeEdit(QLineEdit* edit, const std::string& value);
// Presses the dialog's OK once the current answer has returned, so that a
// window OK opens (a question, Record Time) is answered in its turn.
void PressOkLater(QWidget* dialog);

}  // namespace tally::testing
