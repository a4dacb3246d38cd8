// Export Play By Play from the scoring form's right-click menu.
#include "app/scoring/play_by_play_export.h"

#include <QFileDialog>

#include "app/widgets/show_refusal.h"
#include "core/reports/export_command.h"
#include "core/reports/play_by_play_writer.h"

namespace tally::app {

void ExportPlayByPlay(QWidget* parent, const Game& game, const LeagueOptions& options,
                      Prompter& prompter) {
    const QString file = QFileDialog::getSaveFileName(parent, "Export Play By Play", QString(),
                                                      "Text Files (*.txt);;HTML Files (*.htm)");
    if (file.isEmpty())
        return;
    const std::vector<std::string> lines = PlayByPlayLines(game, options);
    const std::string title = PlayByPlayTitle(game.header);
    const ReportWriter writer = [&](std::string& out, const ExportMode& mode) {
        WritePlayByPlay(out, mode, title, lines);
    };
    const ExportOutcome outcome = RunExport({file.toStdString(), ExportFilter::kText, {}},
                                            ExportSettings{}, writer, prompter);
    if (outcome.status == ExportStatus::kFailed)
        ShowRefusal(prompter, ExportFailureMessage(outcome));
}

}  // namespace tally::app
