// The team statistics window: the core's computation, panel, writer and printout.
#include "app/reports/team_stat_window.h"

#include <QPushButton>

#include "app/print/session_printing.h"
#include "app/reports/stat_games.h"
#include "app/session/app_session.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/list_rows.h"
#include "core/print/report_recipes.h"
#include "core/reports/report_data.h"
#include "core/reports/team_figures_writer.h"
#include "core/stats/game_label.h"

namespace tally::app {

TeamStatWindow::TeamStatWindow(AppSession& session, Stat stat, QWidget* parent)
    : FiguresWindow(session, parent), stat_(std::move(stat)) {
    setWindowTitle(ToQString(TeamStatsPanel(stat_.teamName.view(), {}, {}).caption));
    OnClick(buttons().print, sound(), this,
            [this] { PrintReport(this->session(), {{Report().printout}}, this); });
    OnClick(buttons().setup, sound(), this, [this] { SetUpPrinter(this, this->session()); });
    OnClick(buttons().exportButton, sound(), this,
            [this] { ExportReport(this, this->session(), Report().exported); });
    if (overScoredGame()) {
        connect(&session, &AppSession::statisticsRefresh, this, [this] { ShowFigures(); });
        connect(&session, &AppSession::gameChanged, this, [this] { ShowFigures(); });
    }
    ShowFigures();
}

void TeamStatWindow::ShowFigures() {
    const LeagueOptions& options = session().leagueOptions();
    figures_ = TeamStat{};
    if (!overScoredGame()) {
        lastRead_ = ComputeTeamVersusOpponents(figures_, stat_, period(), options);
    } else if (const ScoredGame* scored = session().game()) {
        ComputeTeamVersusOpponents(figures_, stat_, scored->game, period(), options);
    }
    ShowPanel(TeamStatsPanel(stat_.teamName.view(), figures_.team, figures_.opponents));
}

PreparedReport TeamStatWindow::Report() const {
    return MakeTeamStatsReport(stat_.teamName.view(), figures_, period(),
                               GamesOfStat(session(), stat_), overScoredGame());
}

}  // namespace tally::app
