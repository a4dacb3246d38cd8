// The two penalty entries: the foul from the penalty list, the penalized
// player, the yards and the resulting down and distance the list proposes
// (which the scorer may type over), and the final spot.
#pragma once

#include "app/entry/entry_dialog.h"
#include "core/engine/scorebook.h"
#include "core/entry/defensive_penalty_entry.h"
#include "core/entry/offensive_penalty_entry.h"

class QComboBox;

namespace tally::app {

class SpotGroup;

class PenaltyDialog : public EntryDialog {
    Q_OBJECT

  public:
    enum class Kind { kOffensive, kDefensive };

    PenaltyDialog(Kind kind, Scorebook& book, const DialogServices& services, ClockRecorder& clock,
                  QWidget* parent = nullptr);

    QComboBox* penalty() const { return penalty_; }
    PlayerPickerWidget* penaltyOn() const { return penaltyOn_; }
    QLineEdit* yards() const { return yards_; }
    QLineEdit* resultingDown() const { return down_; }
    QLineEdit* resultingToGo() const { return toGo_; }
    SpotGroup* finalSpot() const { return finalSpot_; }

  protected:
    bool Ok() override;

  private:
    PenaltyForm Form() const;
    void Show(const PenaltyForm& form);
    void Choose(int code);

    Kind kind_;
    Scorebook& book_;
    PenaltyForm opened_;
    QComboBox* penalty_;
    PlayerPickerWidget* penaltyOn_;
    QLineEdit* yards_;
    QLineEdit* down_;
    QLineEdit* toGo_;
    SpotGroup* finalSpot_;
};

}  // namespace tally::app
