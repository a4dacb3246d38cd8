// The add player dialog: a new player for the home or visiting team of the game
// being scored.
#pragma once

#include <QDialog>

#include "core/model/game.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tally {
class SoundPlayer;
}

namespace tally::app {

class NumberEntry;

// Usage: AddPlayer dialog(currentGame, parent, &sound); dialog.exec();
// Add Player appends the player to the chosen team's roster, sorts it by number
// and closes with kOk (1); Cancel closes with kCancel (2) and changes nothing.
class AddPlayer : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    explicit AddPlayer(Game& game, QWidget* parent = nullptr, SoundPlayer* sound = nullptr);

    void reject() override;  // Cancel

  private:
    void Add();
    void Click();

    Game& game_;
    SoundPlayer* sound_;
    QLineEdit* name_;
    QComboBox* position_;
    NumberEntry* number_;
    QRadioButton* home_;
};

}  // namespace tally::app
