// The score box over a list of report lines: the scoring summary and the
// drive summary of the game being scored, shown again after every action on
// the scoring form.
#pragma once

#include <QString>
#include <string>

#include "app/reports/report_buttons.h"
#include "app/widgets/kit_dialog.h"
#include "core/model/game.h"
#include "core/print/report_recipes.h"

class QGridLayout;
class QLabel;
class QListWidget;

namespace tally::app {

class AppSession;

class ScoreBoxWindow : public KitDialog {
    Q_OBJECT

  public:
    enum class Kind { kScoringSummary, kDriveSummary };

    // `game` outlives the window.
    ScoreBoxWindow(AppSession& session, const Game& game, Kind kind, QWidget* parent = nullptr);

    // A cell of the score box: row 0 home, 1 visitor; column 0 to 5 for the
    // quarters, OT and Final.
    QString cell(int row, int column) const;

  private:
    // The report as the game and the league options are now.
    PreparedReport Report() const;
    void Show();

    AppSession& session_;
    const Game& game_;
    Kind kind_;
    QGridLayout* box_;
    QListWidget* lines_;
};

}  // namespace tally::app
