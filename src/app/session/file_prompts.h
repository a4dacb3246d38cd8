// The open and save file dialogs of the menu commands: one filter, a default
// extension, an existing file to open, no overwrite question when saving.
//
// Each opens on the folder last used for its kind of file (the default
// extension names the kind: "gam", "tem", "pdf"...), kept in the remembered
// places; the first time, or when that folder is gone, on the user's documents
// folder, never the program's own (not writable once installed). The chosen
// file's folder becomes the kind's last folder. Without remembered places
// (null) every dialog starts on the documents folder.
#pragma once

#include <QString>

class QWidget;

namespace tally {
struct RememberedPlaces;
}

namespace tally::app {

// The chosen file, or an empty string for Cancel. `kind` names the kind of
// file where the default extension does not (a text export is no team import).
QString AskOpenFile(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                    RememberedPlaces* places = nullptr);
QString AskSaveFile(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                    RememberedPlaces* places = nullptr, const QString& kind = {});

// The kind every export shares, whatever type it writes.
inline const QString kExportKind = "export";

// For file dialogs of their own: the folder one for `kind` opens on, and
// remembering the folder of the file chosen in it.
QString StartFolder(const RememberedPlaces* places, const QString& kind);
void RememberFolderOf(RememberedPlaces* places, const QString& kind, const QString& chosen);

}  // namespace tally::app
