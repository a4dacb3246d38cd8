// The play-list editing dialogs: Edit Play, where every field of a recorded
// play can be changed, and the Insert Play chooser of the entry to record
// before or after the selected play. Both implement the core's interfaces, so
// the core's EditPlay and InsertPlay run them.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "app/widgets/kit_dialog.h"
#include "core/entry/insert_play.h"
#include "core/entry/play_edit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tally::app {

class PlayerPickerWidget;
class SpotGroup;

class EditPlayWindow : public KitDialog {
    Q_OBJECT

  public:
    EditPlayWindow(Scorebook& book, const DialogServices& services, QWidget* parent = nullptr);

    QRadioButton* homeBall() const { return homeBall_; }
    QRadioButton* visitorBall() const { return visitorBall_; }
    QComboBox* playType() const { return lists_[0]; }
    QComboBox* code() const { return code_; }
    QComboBox* scoreType() const { return lists_[1]; }
    QComboBox* turnover() const { return lists_[2]; }
    QComboBox* firstDown() const { return lists_[3]; }
    QComboBox* fumble() const { return lists_[4]; }
    SpotGroup* initialSpot() const { return initialSpot_; }
    SpotGroup* kickSpot() const { return kickSpot_; }
    SpotGroup* finalSpot() const { return finalSpot_; }
    // quarter, initial down, resulting down, initial to go, resulting to go,
    // penalty yards, minutes, seconds
    QLineEdit* edit(std::size_t index) const { return edits_.at(index); }
    PlayerPickerWidget* picker(std::size_t slot) const { return pickers_.at(slot); }
    QLabel* codeLabel() const { return codeLabel_; }

    // The forms as the dialog opened and as OK took it, for the journal.
    const EditPlayForm& Opened() const { return opened_; }
    const EditPlayForm& AcceptedForm() const { return form_; }

  protected:
    bool Ok() override;

  private:
    EditPlayForm Form() const;
    void Show(const EditPlayForm& form);
    void ListsChanged();

    Scorebook& book_;
    EditPlayForm opened_;
    EditPlayForm form_;
    QRadioButton* homeBall_;
    QRadioButton* visitorBall_;
    std::array<QComboBox*, 5> lists_{};  // play type, score, turnover, first down, fumble
    QComboBox* code_;
    QLabel* codeLabel_;
    QLabel* slot0Label_;
    QLabel* slot1Label_;
    SpotGroup* initialSpot_;
    SpotGroup* kickSpot_;
    SpotGroup* finalSpot_;
    std::array<QLineEdit*, 8> edits_{};
    std::array<PlayerPickerWidget*, kPlayerSlots> pickers_{};
};

// The core's edit-play dialog as the desktop program shows it; `Last()` keeps
// what the journal needs of the edit that OK accepted.
class EditPlayRunner final : public EditPlayDialog {
  public:
    EditPlayRunner(const DialogServices& services, QWidget* parent)
        : services_(services), parent_(parent) {}
    bool Run(Scorebook& book) override;

    struct Edit {
        Play stored;
        EditPlayForm opened;
        EditPlayForm accepted;
    };
    const std::optional<Edit>& Last() const { return last_; }

  private:
    DialogServices services_;
    QWidget* parent_;
    std::optional<Edit> last_;
};

// "Insert Play": ten radio buttons, none ticked at first.
class InsertPlayWindow : public KitDialog {
    Q_OBJECT

  public:
    InsertPlayWindow(const DialogServices& services, QWidget* parent = nullptr);
    QRadioButton* choice(InsertChoice choice) const;
    InsertChoice Chosen() const;

  private:
    std::array<QRadioButton*, 10> radios_{};
};

class InsertPlayRunner final : public InsertPlayChooser {
  public:
    InsertPlayRunner(const DialogServices& services, QWidget* parent)
        : services_(services), parent_(parent) {}
    std::optional<InsertChoice> Choose() override;
    // Told of the choice (none for Cancel) before its entry opens.
    void SetChosen(std::function<void(std::optional<InsertChoice>)> chosen) {
        chosen_ = std::move(chosen);
    }

  private:
    DialogServices services_;
    QWidget* parent_;
    std::function<void(std::optional<InsertChoice>)> chosen_;
};

}  // namespace tally::app
