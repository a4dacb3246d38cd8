// Where the program finds its sound file and pictures and keeps its settings.
#pragma once

#include <QString>

namespace tally::app {

struct ShellPaths {
    QString programDir;    // holds football.wav, logo.bmp and default.bmp
    QString settingsFile;  // football.ini; empty for a run that reads and writes none
};

// The executable's folder; the settings file beside it when that folder is
// writable, else in the user's configuration folder.
ShellPaths DefaultShellPaths();

}  // namespace tally::app
