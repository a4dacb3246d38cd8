// The player picker of the entry dialogs over the core's PickerForm: a "#"
// number edit, the roster drop-down list and a Clear control.
//
//     auto* rusher = new PlayerPickerWidget("&Clear", this);
//     rusher->SetRoster(OffenseTeam(book));  // "%2d - %s" lines, roster order
//     rusher->Load(form.rusher);
//     ...                                    // on OK:
//     rusher->Store(form.rusher);
//
// Choosing a list line copies its number into the edit, Clear empties both
// (the core's ChoosePlayerItem and ClearPicker). A typed number that names one
// player by itself (TypedNumberLine) shows that player's line chosen at once.
// The focus goes to the number edit; the tab order is edit, list, Clear.
#pragma once

#include <QWidget>
#include <optional>

#include "core/entry/player_picker.h"
#include "core/model/roster.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tally::app {

class PlayerPickerWidget : public QWidget {
    Q_OBJECT

  public:
    // `clearCaption` carries the Clear control's mnemonic ("&Clear", "C&lear", ...).
    explicit PlayerPickerWidget(const QString& clearCaption, QWidget* parent = nullptr);

    // The roster the list shows and a typed number is looked up in; the list
    // loses its choice.
    void SetRoster(const Roster& roster);
    const Roster& roster() const { return roster_; }

    void Load(const PickerForm& form);
    void Store(PickerForm& form) const;
    PickerForm Form() const;

    QLineEdit* numberEdit() const { return number_; }
    QComboBox* list() const { return list_; }
    QCheckBox* clearBox() const { return clear_; }

  private:
    void Choose(int line);
    void Clear();
    void NumberTyped(const QString& text);

    Roster roster_;
    // The line the list showed before the scorer typed: chosen, loaded or none.
    std::optional<std::size_t> scorersChoice_;
    QLineEdit* number_;
    QComboBox* list_;
    QCheckBox* clear_;
};

}  // namespace tally::app
