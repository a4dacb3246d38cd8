#include "app/session/module_library.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace tally::app {

ModuleEntry FindModuleEntry(const QString& moduleDir, const char* name, const char* entry) {
    if (moduleDir.isEmpty() || !QDir::isAbsolutePath(moduleDir)) {
        return {nullptr, "the program's module folder is not known"};
    }
    const QString path = QDir(moduleDir).filePath(QString::fromLatin1(name) + ".so");
    // That file and no other: QLibrary would go on to try other names for it.
    if (!QFileInfo(path).isFile()) {
        return {nullptr, path.toStdString() + " is missing"};
    }
    // Never unloaded: QLibrary leaves a library loaded when it goes.
    QLibrary library(path);
    if (!library.load()) {
        return {nullptr, library.errorString().toStdString()};
    }
    const QFunctionPointer function = library.resolve(entry);
    if (function == nullptr) {
        return {nullptr, library.errorString().toStdString()};
    }
    return {function, {}};
}

}  // namespace tally::app
