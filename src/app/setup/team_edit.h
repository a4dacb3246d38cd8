// The team dialog: a team's name, coach and assistant, its four kicking and
// passing starters, its roster (through the roster dialog) and its logo.
#pragma once

#include <array>
#include <utility>

#include "app/widgets/kit_dialog.h"
#include "core/model/team.h"
#include "core/model/team_form.h"

class QComboBox;
class QLineEdit;

namespace tally::app {

class LogoStatic;

// Edits `team` in memory; the caller reads and writes the team file. Usage:
//
//     TeamEdit dialog(team, services, parentWindow);
//     if (dialog.exec() == TeamEdit::kOk) { ... save the team ... }
//
// exec() returns kOk (1) for OK and kCancel (2) for Cancel, Escape or the close
// box. OK stores the texts and starters (the core's ApplyTeamForm). A roster
// accepted in the roster dialog and a new logo are in the team already, so on
// Cancel the caller discards or ignores the team. However it closes, the
// team's first reserved word becomes 0. The logo is read from `logoPath` while
// the dialog is built; a file that cannot be read (or one without a colour
// table) is said so there and then. Every button clicks before it acts.
class TeamEdit : public KitDialog {
    Q_OBJECT

  public:
    TeamEdit(Team& team, const DialogServices& services, QWidget* parent = nullptr);

    void done(int result) override;

  protected:
    bool Ok() override;

  private:
    TeamForm Form() const;
    // The starter lists refilled in roster order, each showing the form's choice.
    void FillLists(const TeamForm& form);
    void EditRoster();
    void NewLogo();

    Team& team_;
    QLineEdit* name_;
    QLineEdit* coach_;
    QLineEdit* assistant_;
    LogoStatic* logo_;
    // The starter lists in the dialog's order.
    std::array<std::pair<StarterRole, QComboBox*>, kStarterRoles.size()> starters_;
};

}  // namespace tally::app
