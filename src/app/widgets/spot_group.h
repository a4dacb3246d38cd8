// A spot group of the entry dialogs over the core's SpotForm: "Final Spot",
// "Kicked To", "Reception / Interception At" and the like, with the home and
// visitor radio buttons (captioned with the team names) and a "Yard Line" edit.
//
//     auto* finalSpot = new SpotGroup("Final Spot", game.header, this);
//     finalSpot->Load(form.finalSpot);
//     ...                               // on OK:
//     finalSpot->Store(form.finalSpot);
//
// The focus goes to the yard line edit; "g" there names the goal line (the
// core reads it).
#pragma once

#include <QGroupBox>

#include "core/entry/yard_line_text.h"
#include "core/model/game_header.h"

class QLineEdit;
class QRadioButton;

namespace tally::app {

class SpotGroup : public QGroupBox {
    Q_OBJECT

  public:
    // `title` may carry a mnemonic; it leads to the yard line edit.
    SpotGroup(const QString& title, const GameHeader& teams, QWidget* parent = nullptr);

    void Load(const SpotForm& form);
    void Store(SpotForm& form) const;
    SpotForm Form() const;

    QRadioButton* homeRadio() const { return home_; }
    QRadioButton* visitorRadio() const { return visitor_; }
    QLineEdit* yardLineEdit() const { return yardLine_; }

  private:
    QRadioButton* home_;
    QRadioButton* visitor_;
    QLineEdit* yardLine_;
};

}  // namespace tally::app
