// The roster dialog: adds, updates and deletes a team's players, with lists of
// the whole roster and of its offensive and defensive starters.
#pragma once

#include <QDialog>
#include <optional>

#include "core/model/roster_rules.h"
#include "core/model/team.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace tally {
class SoundPlayer;
}

namespace tally::app {

class NumberEntry;

// Changes `team`'s roster as it goes; exec() returns kOk (1) or kCancel (2) and
// the caller decides whether the changes count. `sound`, when given, plays the
// click before the buttons and the three lists act.
class RosterEdit : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    explicit RosterEdit(Team& team, QWidget* parent = nullptr, SoundPlayer* sound = nullptr);

    void accept() override;  // OK: stores the fields into the current player
    void reject() override;  // Cancel

    // The roster index being edited, or -1.
    int currentPlayer() const { return current_; }

  private:
    void FillLists();
    void ShowCurrent();
    void ClearData();
    // Stores the fields into the current player, re-sorts, then makes `line` current.
    void ChooseLine(int line);
    void ChooseStarterLine(const std::vector<std::size_t>& lineIndexes, int row);
    void AddPlayer();
    void DeletePlayer();
    RosterPlayerForm Form() const;
    void CheckStatus(std::optional<std::int32_t> status);
    void SelectRow(QListWidget* list, std::optional<std::size_t> row);
    void Click();

    Team& team_;
    SoundPlayer* sound_;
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
