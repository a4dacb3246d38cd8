// The modify player dialog: renames and renumbers the players of the game being
// scored; OK carries the changes into every recorded play that names them.
#pragma once

#include "app/widgets/kit_dialog.h"
#include "core/model/game.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace tally::app {

class NumberEntry;

// Usage: ModifyPlayer dialog(currentGame, services, parent); dialog.exec();
// Works on copies of both teams until OK (kOk, 1), which applies them to the
// game (the core's ModifyPlayerOk); Cancel (kCancel, 2) leaves the game untouched.
class ModifyPlayer : public KitDialog {
    Q_OBJECT

  public:
    ModifyPlayer(Game& game, const DialogServices& services, QWidget* parent = nullptr);

  protected:
    bool Ok() override;

  private:
    Team& Shown() { return showHome_ ? home_ : visitor_; }
    void ShowTeam(bool home);
    void FillNames();
    void ShowCurrent();
    // Moving on keeps a changed name and number; a changed position is not kept.
    void StoreNameAndNumberOfCurrent();
    void ChooseLine(int line);

    Game& game_;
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
