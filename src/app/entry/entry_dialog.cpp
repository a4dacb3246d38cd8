#include "app/entry/entry_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/entry/clear_of_scoreboard.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/list_rows.h"
#include "core/engine/situation_line.h"

namespace tally::app {

EntryDialog::EntryDialog(const Scorebook& book, const DialogServices& services,
                         ClockRecorder& clock, QWidget* parent)
    : KitDialog(services, parent, OkClick::kCore),
      situation_(SituationLabel(book, this)),
      clock_(clock) {}

QFormLayout* EntryDialog::Rows(std::initializer_list<std::pair<const char*, QWidget*>> rows) {
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (const auto& [label, field] : rows) {
        form->addRow(label, field);
        // A label's Alt key moves the focus only to a buddy that takes it: a
        // player picker passes it on to its number edit.
        if (auto* caption = qobject_cast<QLabel*>(form->labelForField(field));
            caption != nullptr && field->focusProxy() != nullptr)
            caption->setBuddy(field->focusProxy());
    }
    return form;
}

void EntryDialog::LayOut(QLayout* body) {
    const DialogButtons buttons = AddDialogButtons(*this, Qt::Horizontal);
    WithoutButtonKeys(buttons);
    auto* row = new QHBoxLayout;
    for (const char* name : {"football1", "football2"}) {
        auto* picture = new QLabel(this);
        picture->setObjectName(name);
        picture->setPixmap(QPixmap(":/art/football.png"));
        row->addWidget(picture);
    }
    row->addStretch(1);
    row->addLayout(buttons.row);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(situation_);
    layout->addLayout(body);
    layout->addLayout(row);
}

void EntryDialog::showEvent(QShowEvent* event) {
    KitDialog::showEvent(event);
    const QWidget* form = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* screen = this->screen();
    if (form == nullptr || screen == nullptr)
        return;
    move(PlaceClearOf(ScoreboardOf(*form), frameGeometry().size(), screen->availableGeometry()));
}

namespace {

bool TakesTab(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// The fields Tab stops at inside `widget` in their own order (a picker's number,
// list and Clear), or `widget` itself when it is a field of its own.
std::vector<QWidget*> Fields(QWidget* widget) {
    std::vector<QWidget*> fields;
    for (QWidget* w = widget->nextInFocusChain(); w != widget; w = w->nextInFocusChain()) {
        if (widget->isAncestorOf(w) && TakesTab(w))
            fields.push_back(w);
    }
    if (fields.empty())
        fields.push_back(widget);
    return fields;
}

// A radio button Tab passes by: one not chosen in a group where another is.
bool UnchosenRadio(const QWidget* widget) {
    const auto* radio = qobject_cast<const QRadioButton*>(widget);
    if (radio == nullptr || radio->isChecked() || !radio->autoExclusive())
        return false;
    const auto siblings =
        radio->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(siblings.begin(), siblings.end(),
                       [](const QRadioButton* r) { return r->autoExclusive() && r->isChecked(); });
}

// Tab and Shift+Tab through the fields in the order given. Qt's own chain is
// not used: a group holding a focus proxy stays where it was made in it and
// pulls the focus back (the rush dialog's Tab once never left four fields).
class TabChain final : public QObject {
  public:
    TabChain(QWidget& dialog, std::vector<QWidget*> fields)
        : QObject(&dialog), fields_(std::move(fields)) {
        for (QWidget* field : fields_)
            field->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::ShiftModifier;
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
            others != Qt::NoModifier)
            return false;
        const bool back = key->key() == Qt::Key_Backtab || key->modifiers() & Qt::ShiftModifier;
        Move(static_cast<QWidget*>(watched), back ? -1 : 1);
        return true;
    }

  private:
    void Move(QWidget* from, int step) {
        const auto at = std::find(fields_.begin(), fields_.end(), from);
        if (at == fields_.end())
            return;
        const auto count = static_cast<std::ptrdiff_t>(fields_.size());
        std::ptrdiff_t i = at - fields_.begin();
        for (std::ptrdiff_t n = 1; n < count; ++n) {
            i = (i + step + count) % count;
            QWidget* field = fields_[static_cast<std::size_t>(i)];
            if (field->isVisible() && field->isEnabled() && !UnchosenRadio(field)) {
                field->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
        }
    }

    std::vector<QWidget*> fields_;
};

}  // namespace

void ChainTabOrder(QWidget& dialog, const std::vector<QWidget*>& widgets) {
    std::vector<QWidget*> chain;
    for (QWidget* widget : widgets) {
        const std::vector<QWidget*> fields = Fields(widget);
        chain.insert(chain.end(), fields.begin(), fields.end());
    }
    // Whatever the list leaves out (OK and Cancel) follows in the dialog's own order.
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        if (TakesTab(w) && std::find(chain.begin(), chain.end(), w) == chain.end())
            chain.push_back(w);
    }
    if (!chain.empty())
        chain.front()->setFocus();
    new TabChain(dialog, std::move(chain));
}

void WithoutButtonKeys(const DialogButtons& buttons) {
    buttons.ok->setText("OK");
    buttons.cancel->setText("Cancel");
}

QLabel* SituationLabel(const Scorebook& book, QWidget* parent) {
    auto* label =
        new QLabel(ToQString(SituationLine(book.game(), book.state, book.options())), parent);
    label->setObjectName("situation");
    return label;
}

QLineEdit* NumberEdit(QWidget* parent, const char* objectName, int length) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setMaxLength(length);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QString(length + 2, '0')) + 12);
    return edit;
}

}  // namespace tally::app
