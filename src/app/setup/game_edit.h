// "Edit Game Information": date, time, field, the seven officials, the season
// and the two teams of a game, over the core's game setup rules
// (core/setup/game_setup.h). Select team and Edit team change the game's teams
// at once; OK and Start Game store the rest into its header.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "app/widgets/kit_dialog.h"
#include "core/model/game.h"
#include "core/setup/game_setup.h"

class QLabel;
class QLineEdit;

namespace tally::app {

class GameEdit : public KitDialog {
    Q_OBJECT

  public:
    // exec() returns result::kOk (1), result::kStartGame (1001) or result::kCancel (2).
    // `today` dates a new game and stands in for a date edit that holds no date.
    GameEdit(const DialogServices& services, Game& game, QWidget* parent = nullptr,
             GameDate today = Today());

    // Run by OK and Start Game once the values are stored, with the result the
    // dialog is to end with; false keeps it open with everything typed (a save
    // that failed and said why).
    using AcceptStep = std::function<bool(int result)>;
    void SetAcceptStep(AcceptStep step) { acceptStep_ = std::move(step); }

  protected:
    bool Ok() override;

  private:
    GameSetupForm Form() const;
    void ShowSummaries();
    void PickDate();
    void SelectTeam(Side side);
    void EditTeam(Side side);
    void StartGame();
    bool Accepted(int result) const { return !acceptStep_ || acceptStep_(result); }

    Game& game_;
    GameSetup setup_;
    GameDate today_;
    QLineEdit* date_;
    QLineEdit* time_;
    QLineEdit* site_;
    std::array<QLineEdit*, 7> officials_{};
    QLineEdit* season_;
    QLabel* homeSummary_;
    QLabel* visitorSummary_;
    AcceptStep acceptStep_;
};

}  // namespace tally::app
