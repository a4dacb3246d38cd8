// The game summary window: the core's game summary report, shown as its panel.
#include "app/reports/game_summary_window.h"

#include <QPushButton>

#include "app/print/session_printing.h"
#include "app/session/app_session.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/list_rows.h"
#include "core/reports/figures_panel.h"

namespace tally::app {

GameSummaryWindow::GameSummaryWindow(AppSession& session, const Game& game, QWidget* parent)
    : FiguresWindow(session, parent), game_(game) {
    setWindowTitle("Game Summary");
    OnClick(buttons().print, sound(), this,
            [this] { PrintReport(this->session(), {{report_.printout}}, this); });
    OnClick(buttons().setup, sound(), this, [this] { SetUpPrinter(this, this->session()); });
    OnClick(buttons().exportButton, sound(), this,
            [this] { ExportReport(this, this->session(), report_.exported); });
    // Over the game being scored it follows every play, beside the scoring form.
    if (session.game() != nullptr && &session.game()->game == &game_)
        connect(&session, &AppSession::gameChanged, this, [this] { ShowFigures(); });
    ShowFigures();
}

void GameSummaryWindow::ShowFigures() {
    report_ =
        MakeGameReport(GameReportKind::kGameSummary, game_, session().leagueOptions(), period());
    const auto& figures = std::get<FiguresPrintout>(report_.printout);
    ShowPanel(
        GameSummaryPanel(figures.leftHeading, figures.left, figures.rightHeading, figures.right));
}

}  // namespace tally::app
