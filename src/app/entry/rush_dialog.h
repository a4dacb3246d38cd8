// The rush entry: who took the snap, who ran, who tackled, the kind of run,
// the yards made or the final spot, and a fumble.
#pragma once

#include "app/entry/entry_dialog.h"
#include "core/engine/scorebook.h"
#include "core/entry/rush_entry.h"

class QComboBox;

namespace tally::app {

class FumbleGroup;
class SpotGroup;

class RushDialog : public EntryDialog {
    Q_OBJECT

  public:
    RushDialog(Scorebook& book, const DialogServices& services, ClockRecorder& clock,
               QWidget* parent = nullptr);

    PlayerPickerWidget* quarterback() const { return quarterback_; }
    PlayerPickerWidget* rusher() const { return rusher_; }
    PlayerPickerWidget* tackler() const { return tackler_; }
    PlayerPickerWidget* assist() const { return assist_; }
    QLineEdit* yardsMade() const { return yards_; }
    QComboBox* description() const { return description_; }
    FumbleGroup* fumble() const { return fumble_; }
    SpotGroup* finalSpot() const { return finalSpot_; }

  protected:
    bool Ok() override;

  private:
    RushForm Form() const;

    Scorebook& book_;
    RushForm opened_;
    PlayerPickerWidget* quarterback_;
    PlayerPickerWidget* rusher_;
    PlayerPickerWidget* tackler_;
    PlayerPickerWidget* assist_;
    QLineEdit* yards_;
    QComboBox* description_;
    FumbleGroup* fumble_;
    SpotGroup* finalSpot_;
};

}  // namespace tally::app
