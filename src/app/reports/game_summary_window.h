// The game summary of the game being scored: both teams' figures for the
// chosen period.
#pragma once

#include "app/reports/figures_window.h"
#include "core/model/game.h"
#include "core/stats/team_figures.h"

namespace tally::app {

class GameSummaryWindow : public FiguresWindow {
    Q_OBJECT

  public:
    // `game` outlives the window.
    GameSummaryWindow(AppSession& session, const Game& game, QWidget* parent = nullptr);

  protected:
    void ShowFigures() override;

  private:
    ReportExport Export() const;

    const Game& game_;
    // The figures on screen, which Print and Export use.
    TeamFigures home_;
    TeamFigures visitor_;
};

}  // namespace tally::app
