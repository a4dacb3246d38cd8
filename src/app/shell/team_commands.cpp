#include "app/shell/team_commands.h"

#include "app/session/app_session.h"
#include "app/session/file_prompts.h"
#include "app/setup/team_edit.h"
#include "app/shell/command_table.h"
#include "app/widgets/app_texts.h"
#include "app/widgets/show_refusal.h"
#include "core/model/file_kind.h"
#include "core/model/team.h"
#include "core/model/team_file.h"
#include "core/model/team_import.h"

namespace tally::app {

namespace {

const QString kTeamFilter = "Team Files (*.tem)";

// A team file that was not written is always said so: the scorer would
// otherwise believe the team safe.
bool SaveTeamOrSaySo(const Team& team, Prompter& prompter) {
    const ReplaceVerdict verdict = CheckReplaceable(team.path, FileKind::kTeam);
    const FileResult result = verdict.allowed
                                  ? SaveTeamFile(team)
                                  : FileResult::Fail(FileStatus::kCannotOpen, verdict.reason);
    if (!result) {
        prompter.ShowMessage("The team file could not be written.\n" + result.reason,
                             kApplicationName, MessageIcon::kWarning);
    }
    return result.ok();
}

const CommandHandlerRow kRows[] = {
    {Command::kNewTeam,
     [](AppSession& session) { NewTeamCommand(&session.window(), session.services()); }},
    {Command::kEditTeam,
     [](AppSession& session) { EditTeamCommand(&session.window(), session.services()); }},
    {Command::kImportTeam,
     [](AppSession& session) { ImportTeamCommand(&session.window(), session.services()); }},
};

}  // namespace

std::span<const CommandHandlerRow> TeamCommandHandlers() {
    return kRows;
}

void NewTeamCommand(QWidget* parent, const DialogServices& services) {
    Team team;
    TeamEdit dialog(team, services, parent);
    if (dialog.exec() != TeamEdit::kOk) {
        return;
    }
    const QString path = AskSaveFile(parent, kTeamFilter, "tem", services.places);
    if (path.isEmpty()) {
        return;
    }
    team.path = path.toStdString();
    SaveTeamOrSaySo(team, services.prompter);
}

void EditTeamCommand(QWidget* parent, const DialogServices& services) {
    const QString path = AskOpenFile(parent, kTeamFilter, "tem", services.places);
    if (!path.isEmpty()) {
        EditTeamFile(parent, services, path);
    }
}

void EditTeamFile(QWidget* parent, const DialogServices& services, const QString& path) {
    Team team;
    const FileResult loaded = LoadTeamFile(team, path.toStdString());
    if (!loaded) {
        // The dialog still opens, but OK would write over the file with what
        // little was read; the scorer has to know that before choosing.
        services.prompter.ShowMessage(
            "The team file could not be read completely.\n" + loaded.reason, kApplicationName,
            MessageIcon::kWarning);
    }
    TeamEdit dialog(team, services, parent);
    if (dialog.exec() == TeamEdit::kOk) {
        SaveTeamOrSaySo(team, services.prompter);
    }
}

void ImportTeamCommand(QWidget* parent, const DialogServices& services) {
    const QString source = AskOpenFile(parent, "Import Team ... (*.txt)", "txt", services.places);
    if (source.isEmpty()) {
        return;
    }
    TeamImportResult imported = ImportTeamFile(source.toStdString());
    if (!imported.ok) {
        // The import's own refusals are plain OK boxes; a file that cannot be
        // read at all is this program's warning.
        if (imported.refusal.title.empty()) {
            ShowRefusal(services.prompter, {imported.refusal.text, kApplicationName});
        } else {
            ShowRefusal(services.prompter, imported.refusal, MessageIcon::kNone);
        }
        return;
    }
    const QString chosen = AskSaveFile(parent, "Save Team As...(*.tem)", "tem", services.places);
    if (chosen.isEmpty()) {
        return;
    }
    imported.team.path = WithTeamExtension(chosen.toStdString());
    if (SaveTeamOrSaySo(imported.team, services.prompter)) {
        services.prompter.ShowMessage("Team File successfully created", "Import Successful!");
    }
}

}  // namespace tally::app
