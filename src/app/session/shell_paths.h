// Where the program finds its sound file, pictures and modules and keeps its
// settings.
//
// Design note: a program run from its build folder (or any folder it was
// copied to) keeps everything beside itself; an installed program finds its
// sound and pictures in the data folder of its installation, its modules in
// its library folder, and keeps its settings in the user's configuration folder. A settings file
// beside the program always wins, so a copy on a memory stick stays portable.
#pragma once

#include <QString>
#include <optional>

#include "core/settings/settings.h"

namespace tally::app {

struct ShellPaths {
    QString programDir;    // holds football.wav, logo.bmp and default.bmp
    QString settingsFile;  // football.ini; empty for a run that reads and writes none
    // Holds the audio and web modules (module_library.h); always absolute,
    // empty for a run that loads none.
    QString moduleDir = {};
};

// The folders of a program whose executable lies in `executableDir`, with
// `configDir` the folder its settings take when they cannot stay beside it.
ShellPaths ShellPathsFor(const QString& executableDir, const QString& configDir);

// The running program's folders, with the user's configuration folder made
// when the settings go there.
ShellPaths DefaultShellPaths();

// The places file beside the settings file (core/settings/remembered_places.h);
// empty for a run that keeps no settings file.
QString PlacesFileOf(const ShellPaths& paths);

// What the settings file of `paths` holds, its damaged values repaired; nothing
// when the run keeps no settings file or it cannot be read.
std::optional<Settings> ReadStoredSettings(const ShellPaths& paths);

}  // namespace tally::app
