// Where the program finds its sound file and pictures and keeps its settings.
#pragma once

#include <QString>
#include <optional>

#include "core/settings/settings.h"

namespace tally::app {

struct ShellPaths {
    QString programDir;    // holds football.wav, logo.bmp and default.bmp
    QString settingsFile;  // football.ini; empty for a run that reads and writes none
};

// The executable's folder; the settings file beside it when that folder is
// writable, else in the user's configuration folder.
ShellPaths DefaultShellPaths();

// What the settings file of `paths` holds, its damaged values repaired; nothing
// when the run keeps no settings file or it cannot be read.
std::optional<Settings> ReadStoredSettings(const ShellPaths& paths);

}  // namespace tally::app
