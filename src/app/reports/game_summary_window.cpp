// The game summary window: the core's panel text, writer and printout.
#include "app/reports/game_summary_window.h"

#include <QPushButton>

#include "app/print/session_printing.h"
#include "app/session/app_session.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/list_rows.h"
#include "core/reports/report_data.h"
#include "core/reports/team_figures_writer.h"

namespace tally::app {

GameSummaryWindow::GameSummaryWindow(AppSession& session, const Game& game, QWidget* parent)
    : FiguresWindow(session, parent), game_(game) {
    setWindowTitle("Game Summary");
    OnClick(buttons().print, sound(), this, [this] {
        const GameHeader& h = game_.header;
        PrintReport(this->session(),
                    {{FiguresPrintout{"Game Summary", h.homeName.str(), home_, h.visitorName.str(),
                                      visitor_, GameSubject(h)}}},
                    this);
    });
    OnClick(buttons().setup, sound(), this, [this] { SetUpPrinter(this, this->session()); });
    OnClick(buttons().exportButton, sound(), this,
            [this] { ExportReport(this, this->session(), Export()); });
    ShowFigures();
}

void GameSummaryWindow::ShowFigures() {
    const LeagueOptions& options = session().leagueOptions();
    home_ = ComputeTeamFigures(game_, true, period(), options);
    visitor_ = ComputeTeamFigures(game_, false, period(), options);
    const GameHeader& h = game_.header;
    ShowPanel(GameSummaryPanel(h.homeName.view(), home_, h.visitorName.view(), visitor_));
}

ReportExport GameSummaryWindow::Export() const {
    const GameHeader& h = game_.header;
    return {
        [this, &h](std::string& out, const ExportMode& mode) {
            WriteGameSummary(out, mode, h.homeName.view(), home_, h.visitorName.view(), visitor_);
        },
        GameSummaryData(game_, PeriodLabel(period()), home_, visitor_, session().leagueOptions())};
}

}  // namespace tally::app
