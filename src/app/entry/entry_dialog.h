// The base of the play entry dialogs: a kit dialog whose OK hands the form to
// the core's entry function (which plays the click itself and asks its own
// questions), with the pieces every entry dialog lays out the same way.
//
// Each entry dialog opens its form with the core's Open function, shows it,
// and on OK stores its widgets back into the form and calls the core's OK
// function; the dialog stays open when that returns false. `Accepted()` gives
// the form as it opened and as OK took it, for the game's journal.
//
// Every entry dialog is laid out the same way: the situation in one line on
// top, the players as labelled rows, the spots and results beside them, the
// fumble under them and the button row at the foot. It opens clear of the
// scoring form's scoreboard where the screen has room.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <optional>
#include <vector>

#include "app/widgets/dialog_buttons.h"
#include "app/widgets/kit_dialog.h"
#include "core/engine/scorebook.h"
#include "core/entry/entry_services.h"
#include "core/log/log_writer.h"

class QFormLayout;
class QLabel;
class QLayout;

namespace tally::app {

class PlayerPickerWidget;

class EntryDialog : public KitDialog {
    Q_OBJECT

  public:
    EntryDialog(const Scorebook& book, const DialogServices& services, ClockRecorder& clock,
                QWidget* parent);

    // After OK: the form as the dialog opened and as OK took it.
    const std::optional<AcceptedEntry>& Accepted() const { return accepted_; }

  protected:
    EntryServices entryServices() { return {prompter(), sound(), clock_}; }
    void NoteAccepted(AcceptedEntry entry) { accepted_ = std::move(entry); }

    // Labelled rows of one field each ("&Rusher" and its picker); a label's
    // Alt key leads to its field.
    QFormLayout* Rows(std::initializer_list<std::pair<const char*, QWidget*>> rows);
    // The dialog's layout: the situation line, `body`, then OK and Cancel
    // beside the small football pictures (without Alt keys: WithoutButtonKeys).
    void LayOut(QLayout* body);

    void showEvent(QShowEvent* event) override;

  private:
    QLabel* situation_;
    ClockRecorder& clock_;
    std::optional<AcceptedEntry> accepted_;
};

// Sets the Tab order of `dialog` through `widgets` in turn, then the fields
// they leave out (OK, Cancel), and puts the focus on the first: a picker, spot,
// result or fumble group is entered at its first field and left from its last.
void ChainTabOrder(QWidget& dialog, const std::vector<QWidget*>& widgets);

// OK and Cancel without Alt keys, which Enter and Escape stand for, so that
// every letter is free for the fields (the first picker's "&Clear" among them).
void WithoutButtonKeys(const DialogButtons& buttons);

// The situation the play starts from in one line, "Otters ball, 2nd and 7 on
// the Ravens' 34, 1st Q", as the live page says it; objectName "situation".
QLabel* SituationLabel(const Scorebook& book, QWidget* parent);

// A one-line edit for typed numbers, `length` characters at most.
QLineEdit* NumberEdit(QWidget* parent, const char* objectName, int length = 4);

}  // namespace tally::app
