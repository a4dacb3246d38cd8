#include "app/widgets/player_picker_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/widgets/list_rows.h"

namespace tally::app {
namespace {
constexpr int kNumberEditLength = 3;
}

PlayerPickerWidget::PlayerPickerWidget(const QString& clearCaption, QWidget* parent)
    : QWidget(parent) {
    number_ = new QLineEdit(this);
    number_->setObjectName("numberEdit");
    number_->setMaxLength(kNumberEditLength);
    number_->setFixedWidth(number_->fontMetrics().horizontalAdvance("0000") + 12);
    list_ = new QComboBox(this);
    list_->setObjectName("playerList");
    list_->setMinimumContentsLength(22);
    list_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    clear_ = new QCheckBox(clearCaption, this);
    clear_->setObjectName("clear");

    auto* sign = new QLabel("#", this);
    sign->setBuddy(number_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(sign);
    row->addWidget(number_);
    row->addWidget(list_, 1);
    row->addWidget(clear_);
    setFocusProxy(number_);
    setTabOrder(number_, list_);
    setTabOrder(list_, clear_);

    connect(list_, &QComboBox::activated, this, &PlayerPickerWidget::Choose);
    // Clear is a check box that works as a button and never keeps its mark.
    connect(clear_, &QCheckBox::clicked, this, [this] {
        clear_->setChecked(false);
        Clear();
    });
    connect(number_, &QLineEdit::textEdited, this, &PlayerPickerWidget::NumberTyped);
}

void PlayerPickerWidget::SetRoster(const Roster& roster) {
    roster_ = roster;
    SetLines(list_, PlayerListItems(roster_));
    scorersChoice_.reset();
}

void PlayerPickerWidget::Load(const PickerForm& form) {
    number_->setText(ToQString(form.numberText));
    SelectRow(list_, form.selected);
    scorersChoice_ = form.selected;
}

void PlayerPickerWidget::Store(PickerForm& form) const {
    form.numberText = number_->text().toStdString();
    form.selected = ChosenLine(list_);
}

PickerForm PlayerPickerWidget::Form() const {
    PickerForm form;
    Store(form);
    return form;
}

void PlayerPickerWidget::Choose(int line) {
    PickerForm form = Form();
    ChoosePlayerItem(form, roster_, static_cast<std::size_t>(line));
    Load(form);
}

void PlayerPickerWidget::Clear() {
    PickerForm form = Form();
    ClearPicker(form);
    Load(form);
}

// The list follows the typed number; a number that names no one player by
// itself goes back to the scorer's own choice, so a line chosen for an earlier
// digit ("2" on the way to a duplicated "23") never decides for it.
void PlayerPickerWidget::NumberTyped(const QString& text) {
    const auto line = TypedNumberLine(text.toStdString(), roster_);
    SelectRow(list_, line ? line : scorersChoice_);
}

}  // namespace tally::app
