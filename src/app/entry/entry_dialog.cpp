#include "app/entry/entry_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/widgets/dialog_buttons.h"
#include "app/widgets/player_picker_widget.h"

namespace tally::app {

EntryDialog::EntryDialog(const DialogServices& services, ClockRecorder& clock, QWidget* parent)
    : KitDialog(services, parent, OkClick::kCore), clock_(clock) {}

QGroupBox* EntryDialog::PickerGroup(const QString& title, PlayerPickerWidget* picker) {
    auto* group = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(picker);
    group->setFocusProxy(picker);
    return group;
}

QGroupBox* EntryDialog::EditGroup(const QString& title, QLineEdit* edit) {
    auto* group = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(edit);
    group->setFocusProxy(edit);
    return group;
}

QBoxLayout* EntryDialog::ButtonRow() {
    const DialogButtons buttons = AddDialogButtons(*this, Qt::Horizontal);
    auto* row = new QHBoxLayout;
    for (const char* name : {"football1", "football2"}) {
        auto* picture = new QLabel(this);
        picture->setObjectName(name);
        picture->setPixmap(QPixmap(":/art/football.png"));
        row->addWidget(picture);
    }
    row->addStretch(1);
    row->addLayout(buttons.row);
    return row;
}

namespace {

// The last widget Tab reaches inside `widget` (itself when it has no fields).
QWidget* LastField(QWidget* widget) {
    QWidget* last = widget;
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        if ((child->focusPolicy() & Qt::TabFocus) && !child->isHidden())
            last = child;
    }
    return last;
}

}  // namespace

void ChainTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr)
            QWidget::setTabOrder(LastField(previous), widget);
        previous = widget;
    }
}

QLineEdit* NumberEdit(QWidget* parent, const char* objectName, int length) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setMaxLength(length);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QString(length + 2, '0')) + 12);
    return edit;
}

}  // namespace tally::app
