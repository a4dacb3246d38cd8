// The roster dialog: adds, updates and deletes a team's players, with lists of
// the whole roster and of its offensive and defensive starters.
#pragma once

#include <optional>

#include "app/widgets/kit_dialog.h"
#include "core/model/roster_rules.h"
#include "core/model/team.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace tally::app {

class NumberEntry;

// Changes `team`'s roster as it goes; exec() returns kOk (1) or kCancel (2) and
// the caller decides whether the changes count. The buttons and the three
// lists click before they act; OK stores the fields into the current player.
// Enter in the name or number edit does not close the dialog: it adds the
// typed player, or updates the one shown, as the two buttons would.
class RosterEdit : public KitDialog {
    Q_OBJECT

  public:
    RosterEdit(Team& team, const DialogServices& services, QWidget* parent = nullptr);

    // The roster index being edited, or -1.
    int currentPlayer() const { return current_; }

  protected:
    bool Ok() override;
    // Enter in the name or number edit adds or updates the typed player.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillLists();
    void ShowCurrent();
    void ClearData();
    // Stores the fields into the current player, re-sorts, then makes `line` current.
    void ChooseLine(int line);
    void ChooseStarterLine(const std::vector<std::size_t>& lineIndexes, int row);
    void AddPlayer();
    void DeletePlayer();
    // Import...: the roster becomes a spreadsheet's CSV or an XML game file's
    // team, after a question when rows could not be read or players are replaced.
    void ImportRoster();
    RosterPlayerForm Form() const;
    void CheckStatus(std::optional<std::int32_t> status);

    Team& team_;
    int current_ = -1;
    RosterLists lists_;

    QListWidget* roster_;
    QListWidget* offense_;
    QListWidget* defense_;
    QLineEdit* name_;
    QComboBox* offensivePosition_;
    QComboBox* defensivePosition_;
    NumberEntry* number_;
    QButtonGroup* status_;
    QCheckBox* clearData_;
};

}  // namespace tally::app
