#include "app/session/file_prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/settings/remembered_places.h"

namespace tally::app {

namespace {

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString Ask(QWidget* parent, RememberedPlaces* places, const QString& filter, const QString& suffix,
            const QString& kind, bool save) {
    QFileDialog dialog(parent);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(StartFolder(places, kind));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    RememberFolderOf(places, kind, chosen);
    return chosen;
}

}  // namespace

QString AskOpenFile(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                    RememberedPlaces* places) {
    return Ask(parent, places, filter, defaultSuffix, defaultSuffix, false);
}

QString AskSaveFile(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                    RememberedPlaces* places, const QString& kind) {
    return Ask(parent, places, filter, defaultSuffix, kind.isEmpty() ? defaultSuffix : kind, true);
}

QString StartFolder(const RememberedPlaces* places, const QString& kind) {
    if (places != nullptr) {
        if (const auto folder = places->Folder(kind.toStdString())) {
            const QString last = QString::fromStdString(*folder);
            if (QFileInfo(last).isDir()) {
                return last;
            }
        }
    }
    return DocumentsFolder();
}

void RememberFolderOf(RememberedPlaces* places, const QString& kind, const QString& chosen) {
    if (places != nullptr && !chosen.isEmpty()) {
        places->RememberFolder(kind.toStdString(), QFileInfo(chosen).absolutePath().toStdString());
    }
}

}  // namespace tally::app
