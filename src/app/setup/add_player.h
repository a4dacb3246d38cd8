// The add player dialog: a new player for the home or visiting team of the game
// being scored.
#pragma once

#include "app/widgets/kit_dialog.h"
#include "core/model/game.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tally::app {

class NumberEntry;

// Usage: AddPlayer dialog(currentGame, services, parent); dialog.exec();
// Add Player appends the player to the chosen team's roster, sorts it by number
// and closes with kOk (1); a player without a name is refused with a warning
// and the dialog stays. Cancel closes with kCancel (2) and changes nothing.
class AddPlayer : public KitDialog {
    Q_OBJECT

  public:
    AddPlayer(Game& game, const DialogServices& services, QWidget* parent = nullptr);

  protected:
    bool Ok() override;  // Add Player

  private:
    Game& game_;
    QLineEdit* name_;
    QComboBox* position_;
    NumberEntry* number_;
    QRadioButton* home_;
};

}  // namespace tally::app
