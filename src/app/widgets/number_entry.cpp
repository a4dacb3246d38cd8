#include "app/widgets/number_entry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include "core/model/roster_rules.h"

namespace tally::app {

NumberEntry::NumberEntry(int editLength, QWidget* parent) : QWidget(parent) {
    edit_ = new QLineEdit(this);
    edit_->setObjectName("numberEdit");
    edit_->setMaxLength(editLength);
    edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance("0000") + 16);
    list_ = new QComboBox(this);
    list_->setObjectName("numberList");
    for (const std::string& line : UniformNumberListLines()) {
        list_->addItem(QString::fromStdString(line));
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit_);
    row->addWidget(list_);
    row->addStretch();
    setFocusProxy(edit_);
    connect(list_, &QComboBox::activated, this,
            [this](int index) { edit_->setText(list_->itemText(index).left(2)); });
}

std::int32_t NumberEntry::Number() const {
    return ReadUniformNumber(EditText(), ChosenLine());
}

std::string NumberEntry::EditText() const {
    return edit_->text().toStdString();
}

std::optional<std::size_t> NumberEntry::ChosenLine() const {
    const int line = list_->currentIndex();
    return line >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(line)) : std::nullopt;
}

void NumberEntry::Show(std::int32_t number) {
    const auto line = UniformNumberListLine(number);
    list_->setCurrentIndex(line ? static_cast<int>(*line) : -1);
    edit_->setText(line ? list_->currentText() : QString::number(number));
}

void NumberEntry::Clear() {
    edit_->clear();
    list_->setCurrentIndex(-1);
}

}  // namespace tally::app
