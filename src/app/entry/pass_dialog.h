// The pass entry: passer, receiver, tacklers and interceptor, the result, where
// the ball was caught or intercepted, where the play ended, and a fumble.
#pragma once

#include "app/entry/entry_dialog.h"
#include "core/engine/scorebook.h"
#include "core/entry/pass_entry.h"

#include <array>

class QRadioButton;

namespace tally::app {

// Declared but not defined here, which is enough for pointers; a caller that uses what fumble() or
// reception() returns must include that widget's own header.
class FumbleGroup;
class SpotGroup;

class PassDialog : public EntryDialog {
    Q_OBJECT

  public:
    PassDialog(Scorebook& book, const DialogServices& services, ClockRecorder& clock,
               QWidget* parent = nullptr);

    PlayerPickerWidget* quarterback() const { return quarterback_; }
    PlayerPickerWidget* receiver() const { return receiver_; }
    PlayerPickerWidget* tackler() const { return tackler_; }
    PlayerPickerWidget* assist() const { return assist_; }
    PlayerPickerWidget* interceptor() const { return interceptor_; }
    QLineEdit* yardsMade() const { return yards_; }
    QRadioButton* resultRadio(PassRadio result) const;
    FumbleGroup* fumble() const { return fumble_; }
    SpotGroup* reception() const { return reception_; }
    SpotGroup* finalSpot() const { return finalSpot_; }

  protected:
    bool Ok() override;

  private:
    PassForm Form() const;

    // Held by reference, not copied, so the book must outlive the dialog.
    Scorebook& book_;
    PassForm opened_;
    // These pointers have no initial value of their own, so the accessors above may be used only
    // once the constructor has set them.
    PlayerPickerWidget* quarterback_;
    PlayerPickerWidget* receiver_;
    PlayerPickerWidget* tackler_;
    PlayerPickerWidget* assist_;
    PlayerPickerWidget* interceptor_;
    QLineEdit* yards_;
    // The braces start all four pointers at null, unlike the plain pointers around them.
    std::array<QRadioButton*, 4> results_{};
    FumbleGroup* fumble_;
    SpotGroup* reception_;
    SpotGroup* finalSpot_;
};

}  // namespace tally::app
