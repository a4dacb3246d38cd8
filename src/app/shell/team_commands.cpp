#include "app/shell/team_commands.h"

#include <QMessageBox>

#include "app/setup/team_edit.h"
#include "app/shell/app_texts.h"
#include "app/shell/file_prompts.h"
#include "core/model/team.h"
#include "core/model/team_file.h"
#include "core/model/team_import.h"

namespace tally::app {

namespace {

const QString kTeamFilter = "Team Files (*.tem)";

// A team file that was not written is always said so: the scorer would
// otherwise believe the team safe.
bool SaveTeamOrSaySo(const Team& team, QWidget* parent) {
    const FileResult result = SaveTeamFile(team);
    if (!result) {
        QMessageBox::warning(parent, kApplicationName,
                             QString("The team file could not be written.\n%1")
                                 .arg(QString::fromStdString(result.reason)));
    }
    return result.ok();
}

}  // namespace

void NewTeamCommand(QWidget* parent, SoundPlayer* sound) {
    Team team;
    TeamEdit dialog(team, parent, sound);
    if (dialog.exec() != TeamEdit::kOk) {
        return;
    }
    const QString path = AskSaveFile(parent, kTeamFilter, "tem");
    if (path.isEmpty()) {
        return;
    }
    team.path = path.toStdString();
    SaveTeamOrSaySo(team, parent);
}

void EditTeamCommand(QWidget* parent, SoundPlayer* sound) {
    const QString path = AskOpenFile(parent, kTeamFilter, "tem");
    if (path.isEmpty()) {
        return;
    }
    Team team;
    const FileResult loaded = LoadTeamFile(team, path.toStdString());
    if (!loaded) {
        // The dialog still opens, but OK would write over the file with what
        // little was read; the scorer has to know that before choosing.
        QMessageBox::warning(parent, kApplicationName,
                             QString("The team file could not be read completely.\n%1")
                                 .arg(QString::fromStdString(loaded.reason)));
    }
    TeamEdit dialog(team, parent, sound);
    if (dialog.exec() == TeamEdit::kOk) {
        SaveTeamOrSaySo(team, parent);
    }
}

void ImportTeamCommand(QWidget* parent) {
    const QString source = AskOpenFile(parent, "Import Team ... (*.txt)", "txt");
    if (source.isEmpty()) {
        return;
    }
    TeamImportResult imported = ImportTeamFile(source.toStdString());
    if (!imported.ok) {
        const QString title =
            imported.title.empty() ? kApplicationName : QString::fromStdString(imported.title);
        QMessageBox::warning(parent, title, QString::fromStdString(imported.message));
        return;
    }
    const QString chosen = AskSaveFile(parent, "Save Team As...(*.tem)", "tem");
    if (chosen.isEmpty()) {
        return;
    }
    imported.team.path = WithTeamExtension(chosen.toStdString());
    if (SaveTeamOrSaySo(imported.team, parent)) {
        QMessageBox::information(parent, "Import Successful!", "Team File successfully created");
    }
}

}  // namespace tally::app
