#include "app/session/shell_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/settings/settings_file.h"

namespace tally::app {

ShellPaths DefaultShellPaths() {
    ShellPaths paths;
    paths.programDir = QCoreApplication::applicationDirPath();
    const QString besideProgram = QDir(paths.programDir).filePath(kSettingsFileName);
    if (QFileInfo(paths.programDir).isWritable()) {
        paths.settingsFile = besideProgram;
    } else {
        // An installed program's folder is read-only for its users.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(config);
        paths.settingsFile = QDir(config).filePath(kSettingsFileName);
    }
    return paths;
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
