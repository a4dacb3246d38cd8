#include "app/session/shell_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/settings/remembered_places.h"
#include "core/settings/settings_file.h"

namespace tally::app {

namespace {

// The installed data folder as seen from the installed executable's folder
// ("../share/tallyfold"), given by the build from the install directories.
const QString kInstalledDataDir = TALLYFOLD_INSTALLED_DATA_DIR;
// The installed modules' folder, the same way ("../lib/tallyfold").
const QString kInstalledModuleDir = TALLYFOLD_INSTALLED_MODULE_DIR;

// The file every run needs, and so the mark of the folder that holds them.
const QString kSoundFile = "football.wav";

}  // namespace

ShellPaths ShellPathsFor(const QString& executableDir, const QString& configDir) {
    const QDir beside(executableDir);
    const QString installedData = QDir::cleanPath(beside.filePath(kInstalledDataDir));
    const bool installed =
        !beside.exists(kSoundFile) && QFileInfo::exists(QDir(installedData).filePath(kSoundFile));

    ShellPaths paths;
    paths.programDir = installed ? installedData : executableDir;
    paths.moduleDir = QDir::cleanPath(installed ? beside.absoluteFilePath(kInstalledModuleDir)
                                                : beside.absolutePath());
    const QString besideProgram = beside.filePath(kSettingsFileName);
    if (QFileInfo::exists(besideProgram) || (!installed && QFileInfo(executableDir).isWritable())) {
        paths.settingsFile = besideProgram;
    } else {
        paths.settingsFile = QDir(configDir).filePath(kSettingsFileName);
    }
    return paths;
}

ShellPaths DefaultShellPaths() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ShellPaths paths = ShellPathsFor(QCoreApplication::applicationDirPath(), config);
    if (QFileInfo(paths.settingsFile).dir() == QDir(config)) {
        QDir().mkpath(config);
    }
    return paths;
}

QString PlacesFileOf(const ShellPaths& paths) {
    if (paths.settingsFile.isEmpty()) {
        return {};
    }
    return QFileInfo(paths.settingsFile).dir().filePath(kPlacesFileName);
}

std::optional<Settings> ReadStoredSettings(const ShellPaths& paths) {
    Settings settings;
    if (paths.settingsFile.isEmpty() ||
        !ReadSettingsFile(paths.settingsFile.toStdString(), settings)) {
        return std::nullopt;
    }
    return settings;
}

}  // namespace tally::app
