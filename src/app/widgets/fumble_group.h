// The "Fumble" group of the entry dialogs over the core's FumbleForm: the home
// and visitor boxes under "Recovered By:" (captioned with the team names) and
// the recoverer picker, whose list shows the ticked team's roster.
//
//     auto* fumble = new FumbleGroup(game, "Cl&ear", this);
//     fumble->Load(form.fumble);
//     ...                          // on OK:
//     fumble->Store(form.fumble);
//
// A click on a box follows the core's ClickFumbleBox: the list loses its
// choice, a ticked box unticks the other one, and the list shows the roster of
// the team now ticked (none with both boxes clear).
#pragma once

#include <QGroupBox>

#include "core/entry/fumble_block.h"
#include "core/model/game.h"

class QCheckBox;

namespace tally::app {

class PlayerPickerWidget;

class FumbleGroup : public QGroupBox {
    Q_OBJECT

  public:
    // `game` gives the team names and rosters and must outlive the group.
    FumbleGroup(const Game& game, const QString& clearCaption, QWidget* parent = nullptr);

    void Load(const FumbleForm& form);
    void Store(FumbleForm& form) const;
    FumbleForm Form() const;

    QCheckBox* homeBox() const { return home_; }
    QCheckBox* visitorBox() const { return visitor_; }
    PlayerPickerWidget* recoverer() const { return recoverer_; }

  private:
    void BoxClicked(Side side);
    void ShowRecoveringRoster(const FumbleForm& form);

    const Game& game_;
    QCheckBox* home_;
    QCheckBox* visitor_;
    PlayerPickerWidget* recoverer_;
};

}  // namespace tally::app
