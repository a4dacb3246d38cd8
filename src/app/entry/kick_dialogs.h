// The kick entries: kick off (with the onside kick and the re-kick question),
// punt, and field goal or extra point. Each is a thin dialog over its core form.
#pragma once

#include <array>
#include <vector>

#include "app/entry/entry_dialog.h"
#include "core/engine/scorebook.h"
#include "core/entry/field_goal_entry.h"
#include "core/entry/kick_off_entry.h"
#include "core/entry/punt_entry.h"

class QCheckBox;
class QRadioButton;

namespace tally::app {

class FumbleGroup;
class SpotGroup;

// The radio buttons of a result group, in the order of the core's result enum.
class ResultRadios : public QGroupBox {
    Q_OBJECT
  public:
    // The strings are only read during construction; the buttons become children of this group,
    // which deletes them.
    ResultRadios(const QString& title,
                 const std::vector<std::pair<const char*, const char*>>& buttons, QWidget* parent);
    // The position of the chosen button, or 0 when none is chosen.
    int Checked() const;
    // Chooses a button without emitting clicked, so handlers connected to that signal do not run.
    void Check(int index);
    QRadioButton* button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

  private:
    // Pointers in index order; Qt's parent and child tree owns the buttons.
    std::vector<QRadioButton*> buttons_;
};

// The only one of the three with a Show, because its result and onside clicks can rewrite several
// fields together.
class KickOffDialog : public EntryDialog {
    Q_OBJECT

  public:
    KickOffDialog(Scorebook& book, const DialogServices& services, ClockRecorder& clock,
                  QWidget* parent = nullptr);

    PlayerPickerWidget* kicker() const { return kicker_; }
    PlayerPickerWidget* returner() const { return returner_; }
    PlayerPickerWidget* tackler() const { return tackler_; }
    PlayerPickerWidget* assist() const { return assist_; }
    SpotGroup* kickedTo() const { return kickedTo_; }
    SpotGroup* finalSpot() const { return finalSpot_; }
    ResultRadios* result() const { return result_; }
    // Maps kSuccessful to its box and any other value to the unsuccessful one.
    QCheckBox* onsideBox(OnsideBox box) const;
    FumbleGroup* fumble() const { return fumble_; }

  protected:
    // Returns false to keep the dialog open; the book may be changed by the core during this call.
    bool Ok() override;

  private:
    // A fresh form built from the widgets on each call, with opened_ filling whatever they do not
    // hold.
    KickOffForm Form() const;
    // Reloads the spots, the result and the onside boxes, but not the players or the fumble.
    void Show(const KickOffForm& form);

    // A reference, so the book must outlive the dialog.
    Scorebook& book_;
    // The form as first opened. It is not updated while the user types, so it can serve as the
    // "before" state on OK.
    KickOffForm opened_;
    PlayerPickerWidget* kicker_;
    PlayerPickerWidget* returner_;
    PlayerPickerWidget* tackler_;
    PlayerPickerWidget* assist_;
    SpotGroup* kickedTo_;
    SpotGroup* finalSpot_;
    ResultRadios* result_;
    QCheckBox* successful_;
    QCheckBox* unsuccessful_;
    FumbleGroup* fumble_;
};

// Has one click rule, on Touch Back, which refills both spots.
class PuntDialog : public EntryDialog {
    Q_OBJECT

  public:
    PuntDialog(Scorebook& book, const DialogServices& services, ClockRecorder& clock,
               QWidget* parent = nullptr);

    PlayerPickerWidget* punter() const { return punter_; }
    PlayerPickerWidget* returner() const { return returner_; }
    PlayerPickerWidget* tackler() const { return tackler_; }
    PlayerPickerWidget* assist() const { return assist_; }
    SpotGroup* puntedTo() const { return puntedTo_; }
    SpotGroup* finalSpot() const { return finalSpot_; }
    ResultRadios* result() const { return result_; }
    // A flag beside the result and not one of its choices, so a blocked punt still carries a
    // result.
    QCheckBox* blocked() const { return blocked_; }
    FumbleGroup* fumble() const { return fumble_; }

  protected:
    bool Ok() override;

  private:
    PuntForm Form() const;

    Scorebook& book_;
    // Filled before the constructor's body runs, which loads the widgets from it.
    PuntForm opened_;
    PlayerPickerWidget* punter_;
    PlayerPickerWidget* returner_;
    PlayerPickerWidget* tackler_;
    PlayerPickerWidget* assist_;
    SpotGroup* puntedTo_;
    SpotGroup* finalSpot_;
    ResultRadios* result_;
    QCheckBox* blocked_;
    FumbleGroup* fumble_;
};

// Serves both field goals and extra points; the book's pending conversion decides which is
// recorded. It has no click rules, so its widgets affect the form only on OK.
class FieldGoalDialog : public EntryDialog {
    Q_OBJECT

  public:
    FieldGoalDialog(Scorebook& book, const DialogServices& services, ClockRecorder& clock,
                    QWidget* parent = nullptr);

    PlayerPickerWidget* kicker() const { return kicker_; }
    PlayerPickerWidget* blocker() const { return blocker_; }
    ResultRadios* result() const { return result_; }
    FumbleGroup* fumble() const { return fumble_; }
    SpotGroup* finalSpot() const { return finalSpot_; }

  protected:
    bool Ok() override;

  private:
    FieldGoalForm Form() const;

    Scorebook& book_;
    FieldGoalForm opened_;
    PlayerPickerWidget* kicker_;
    PlayerPickerWidget* blocker_;
    ResultRadios* result_;
    FumbleGroup* fumble_;
    // Created by the constructor and owned by the dialog as its Qt parent, like the other widget
    // pointers.
    SpotGroup* finalSpot_;
};

}  // namespace tally::app
