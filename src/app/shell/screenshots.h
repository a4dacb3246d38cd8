// Pictures of the main window and of the shell's dialogs, for the
// documentation and for checking the look by eye (the hidden --screenshot option).
#pragma once

#include <QString>

namespace tally::app {

class MainWindow;

// Writes one PNG per window into `folder`, the team dialog showing the team of
// `teamFile` (an empty team without one); returns the number of pictures that
// could not be written.
// `gameFile`, when given, is shown in print previews of its game summary and of
// page 2 of its play by play.
int TakeScreenshots(MainWindow& window, const QString& folder, const QString& teamFile,
                    const QString& gameFile = {});

}  // namespace tally::app
