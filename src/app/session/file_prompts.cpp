#include "app/session/file_prompts.h"

#include <QFileDialog>

namespace tally::app {

namespace {

QString Ask(QWidget* parent, const QString& filter, const QString& suffix, bool save) {
    QFileDialog dialog(parent);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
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
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString AskOpenFile(QWidget* parent, const QString& filter, const QString& defaultSuffix) {
    return Ask(parent, filter, defaultSuffix, false);
}

QString AskSaveFile(QWidget* parent, const QString& filter, const QString& defaultSuffix) {
    return Ask(parent, filter, defaultSuffix, true);
}

}  // namespace tally::app
