// The two penalty entries: the foul from the penalty list, the penalized
// player, the yards and the resulting down and distance proposed from the
// yards actually enforced (until the scorer types over them), the final spot,
// and "Foul before the series began", proposed after a play that ended the
// series, which makes the result first and 10 (or goal).
#pragma once

#include "app/entry/entry_dialog.h"
#include "core/engine/scorebook.h"
#include "core/entry/defensive_penalty_entry.h"
#include "core/entry/offensive_penalty_entry.h"

class QCheckBox;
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
    QCheckBox* beforeSeries() const { return beforeSeries_; }

  protected:
    bool Ok() override;

  private:
    PenaltyForm Form() const;
    void Show(const PenaltyForm& form);
    void Choose(int code);
    void ProposeFromYards();
    bool Offensive() const;

    Kind kind_;
    Scorebook& book_;
    PenaltyForm opened_;
    QComboBox* penalty_;
    PlayerPickerWidget* penaltyOn_;
    QLineEdit* yards_;
    QLineEdit* down_;
    QLineEdit* toGo_;
    SpotGroup* finalSpot_;
    QCheckBox* beforeSeries_;
    // Resulting Down and To Go follow the yards enforced until the scorer types one.
    bool followsYards_ = true;
    // Whether the scorer has ticked or cleared "Foul before the series began".
    bool answeredBeforeSeries_ = false;
};

}  // namespace tally::app
