// Export Play By Play from the scoring form's right-click menu.
#include "app/scoring/play_by_play_export.h"

#include "app/session/file_prompts.h"
#include "app/widgets/show_refusal.h"
#include "core/reports/export_command.h"
#include "core/reports/play_by_play_writer.h"

namespace tally::app {

QString ExportPlayByPlay(QWidget* parent, const Game& game, const LeagueOptions& options,
                         Prompter& prompter, RememberedPlaces* places) {
    // RunExport asks its own questions about a file that is there.
    const QString file =
        AskSaveFile(parent, "Text Files (*.txt);;HTML Files (*.htm)", "txt", places, kExportKind);
    if (file.isEmpty())
        return {};
    const std::vector<std::string> lines = PlayByPlayLines(game, options);
    const std::string title = PlayByPlayTitle(game.header);
    const ReportWriter writer = [&](std::string& out, const ExportMode& mode) {
        WritePlayByPlay(out, mode, title, lines);
    };
    const ExportOutcome outcome = RunExport({file.toStdString(), ExportFilter::kText, {}},
                                            ExportSettings{}, writer, prompter);
    if (outcome.status == ExportStatus::kFailed)
        ShowRefusal(prompter, ExportFailureMessage(outcome));
    return QString::fromStdString(ExportDoneLine(outcome));
}

}  // namespace tally::app
