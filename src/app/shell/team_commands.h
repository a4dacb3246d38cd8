// The File > Team commands: a new team, editing a team file, and importing a
// team typed as text.
#pragma once

class QWidget;

namespace tally {
class SoundPlayer;
}

namespace tally::app {

// The team dialog on a new team, then a save dialog; the file is written there.
void NewTeamCommand(QWidget* parent, SoundPlayer* sound);
// An open dialog, the team dialog on the team read from it, and on OK the file
// is written back to the same path.
void EditTeamCommand(QWidget* parent, SoundPlayer* sound);
// An import text file read into a team, then saved as a team file.
void ImportTeamCommand(QWidget* parent);

}  // namespace tally::app
