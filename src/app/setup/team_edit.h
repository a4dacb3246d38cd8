// The team dialog: a team's name, coach and assistant, its four kicking and
// passing starters, its roster (through the roster dialog) and its logo.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "core/model/team.h"

class QComboBox;
class QLineEdit;

namespace tally {
class SoundPlayer;
}

namespace tally::app {

class TLogoStatic;

// Edits `team` in memory; the caller reads and writes the team file. Usage:
//
//     TeamEdit dialog(team, parentWindow, &sound);
//     if (dialog.exec() == TeamEdit::kOk) { ... save the team ... }
//
// exec() returns kOk (1) for OK and kCancel (2) for Cancel, Escape or the close
// box. OK stores the texts and starters. A roster accepted in the roster dialog
// and a new logo are in the team already, so on Cancel the caller discards or
// ignores the team. However it closes, the team's first reserved word becomes 0.
// The logo is read from `logoPath` while the dialog is built; a file that cannot
// be read (or one without a colour table) shows a message box there and then.
// `sound`, when given, plays the click before every button acts; it must
// outlive the dialog.
class TeamEdit : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    explicit TeamEdit(Team& team, QWidget* parent = nullptr, SoundPlayer* sound = nullptr);

    void accept() override;  // OK
    void reject() override;  // Cancel
    void done(int result) override;

  private:
    // The player names the four lists show chosen, or the stored starters for
    // lists without a choice.
    std::array<std::string, 4> ChosenNames() const;
    // Refills the lists in roster order, choosing in each the last player of its name.
    void FillLists(const std::array<std::string, 4>& names);
    void EditRoster();
    void NewLogo();
    void Click();

    Team& team_;
    SoundPlayer* sound_;
    QLineEdit* name_;
    QLineEdit* coach_;
    QLineEdit* assistant_;
    TLogoStatic* logo_;
    QComboBox* quarterback_;
    QComboBox* punter_;
    QComboBox* kicker_;
    QComboBox* fieldGoalKicker_;
};

}  // namespace tally::app
