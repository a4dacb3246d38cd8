// The modify player dialog: renames and renumbers the players of the game being
// scored; OK carries the changes into every recorded play that names them.
#pragma once

#include <QDialog>

#include "core/model/game.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace tally {
class SoundPlayer;
}

namespace tally::app {

class NumberEntry;

// Usage: ModifyPlayer dialog(currentGame, parent, &sound); dialog.exec();
// Works on copies of both teams until OK (kOk, 1), which applies them to the
// game; Cancel (kCancel, 2) leaves the game untouched.
class ModifyPlayer : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    explicit ModifyPlayer(Game& game, QWidget* parent = nullptr, SoundPlayer* sound = nullptr);

    void accept() override;  // OK
    void reject() override;  // Cancel

  private:
    Team& Shown() { return showHome_ ? home_ : visitor_; }
    void ShowTeam(bool home);
    void FillNames();
    void ShowCurrent();
    // Moving on keeps a changed name and number; a changed position is not kept.
    void StoreNameAndNumberOfCurrent();
    void ChooseLine(int line);
    void Click();

    Game& game_;
    SoundPlayer* sound_;
    Team home_;
    Team visitor_;
    bool showHome_ = true;
    int current_ = -1;

    QListWidget* names_;
    QLineEdit* name_;
    QComboBox* position_;
    NumberEntry* number_;
    QRadioButton* homeRadio_;
    QRadioButton* visitorRadio_;
};

}  // namespace tally::app
