// The File > Team commands: a new team, editing a team file, and importing a
// team typed as text.
#pragma once

#include "app/widgets/dialog_services.h"

class QString;
class QWidget;

namespace tally::app {

// The team dialog on a new team, then a save dialog; the file is written there.
void NewTeamCommand(QWidget* parent, const DialogServices& services);
// An open dialog, the team dialog on the team read from it, and on OK the file
// is written back to the same path.
void EditTeamCommand(QWidget* parent, const DialogServices& services);
// The same on the team file at `path`, without the open dialog.
void EditTeamFile(QWidget* parent, const DialogServices& services, const QString& path);
// An import text file read into a team, then saved as a team file.
void ImportTeamCommand(QWidget* parent, const DialogServices& services);

}  // namespace tally::app
