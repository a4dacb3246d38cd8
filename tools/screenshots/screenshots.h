// Pictures of the main window, the shell's dialogs, the game setup with its
// calendar and choosers, and the field chart, for the documentation and for
// checking the look by eye (the tallyfold-screenshots program).
#pragma once

#include <QString>

namespace tally::app {

class MainWindow;

// Writes one PNG per window into `folder`, the team dialog showing the team of
// `teamFile` (an empty team without one); returns the number of pictures that
// could not be written.
// `gameFile`, when given, is shown in print previews of its game summary and of
// page 2 of its play by play, in the game setup, charted in its first two
// quarters (and the second on the indoor field), and on the scoring form with
// every entry and edit dialog (scoring_screenshots.h).
int TakeScreenshots(MainWindow& window, const QString& folder, const QString& teamFile,
                    const QString& gameFile = {});

}  // namespace tally::app
