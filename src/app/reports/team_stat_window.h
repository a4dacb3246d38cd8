// "<team> Versus Opponents": a team's figures beside its opponents', over the
// game being scored or over saved games. Over the game being scored it follows
// the game: the session's gameChanged() and statisticsRefresh() show the
// figures again.
#pragma once

#include "app/reports/figures_window.h"
#include "core/print/report_recipes.h"
#include "core/stats/game_source.h"
#include "core/stats/stat.h"
#include "core/stats/team_versus_opponents.h"

namespace tally::app {

class TeamStatWindow : public FiguresWindow {
    Q_OBJECT

  public:
    // Over `stat.gameFiles`, or over the session's game when that list is empty.
    TeamStatWindow(AppSession& session, Stat stat, QWidget* parent = nullptr);

    // What the last computation over saved games could not read.
    const GameReadReport& lastRead() const { return lastRead_; }

  protected:
    void ShowFigures() override;

  private:
    bool overScoredGame() const { return stat_.gameFiles.empty(); }
    // The report of the figures on screen.
    PreparedReport Report() const;

    Stat stat_;
    TeamStat figures_;
    GameReadReport lastRead_;
};

}  // namespace tally::app
