// Finds the entry of one of the program's own modules (the audio output, the
// live page's server), which carry the libraries start-up does without.
//
// Design note: a module is loaded only from the program's module folder
// (ShellPaths::moduleDir, an absolute path the program works out from where
// its executable lies), never from the current folder or a path that outside
// input names, so a file planted there cannot run. A loaded module stays
// loaded for the rest of the run: the objects it made run its code.
#pragma once

#include <QString>
#include <string>

namespace tally::app {

struct ModuleEntry {
    void (*function)() = nullptr;  // null when the module or its entry was not found
    std::string failure;           // why not, for the user
};

// The entry named `entry` of the module `name` ("tallyfold-web") in `moduleDir`.
ModuleEntry FindModuleEntry(const QString& moduleDir, const char* name, const char* entry);

// The same, as the entry's own function type.
template <typename Function>
Function* FindModuleEntryAs(const QString& moduleDir, const char* name, const char* entry,
                            std::string& failure) {
    ModuleEntry found = FindModuleEntry(moduleDir, name, entry);
    failure = std::move(found.failure);
    return reinterpret_cast<Function*>(found.function);
}

}  // namespace tally::app
