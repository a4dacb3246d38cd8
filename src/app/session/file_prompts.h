// The open and save file dialogs of the menu commands: one filter, a default
// extension, an existing file to open, no overwrite question when saving.
#pragma once

#include <QString>

class QWidget;

namespace tally::app {

// The chosen file, or an empty string for Cancel.
QString AskOpenFile(QWidget* parent, const QString& filter, const QString& defaultSuffix);
QString AskSaveFile(QWidget* parent, const QString& filter, const QString& defaultSuffix);

}  // namespace tally::app
