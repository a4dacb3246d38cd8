// The game summary of the game being scored: both teams' figures for the
// chosen period, shown again after every action on the scoring form.
#pragma once

#include "app/reports/figures_window.h"
#include "core/model/game.h"
#include "core/print/report_recipes.h"

namespace tally::app {

class GameSummaryWindow : public FiguresWindow {
    Q_OBJECT

  public:
    // `game` outlives the window.
    GameSummaryWindow(AppSession& session, const Game& game, QWidget* parent = nullptr);

  protected:
    void ShowFigures() override;

  private:
    const Game& game_;
    // The report on screen, which Print and Export use.
    PreparedReport report_;
};

}  // namespace tally::app
