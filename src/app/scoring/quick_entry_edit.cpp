// The quick-entry line's history keys and hints.
#include "app/scoring/quick_entry_edit.h"

#include <QKeyEvent>
#include <QLabel>

#include "app/widgets/list_rows.h"

namespace tally::app {

void QuickEntryEdit::SetHints(QLabel* status, std::function<std::string(const std::string&)> hint) {
    status_ = status;
    hint_ = std::move(hint);
    connect(this, &QLineEdit::textEdited, this, [this] { ShowHint(); });
}

void QuickEntryEdit::ShowHint() {
    if (status_ == nullptr || !hint_)
        return;
    shownHint_ = ToQString(hint_(text().toStdString()));
    status_->setText(shownHint_);
}

void QuickEntryEdit::Recorded(const std::string& note) {
    history_.Add(text().toStdString());
    clear();
    if (note.empty())
        ShowHint();
    else if (status_ != nullptr)
        status_->setText(ToQString(note));  // a slip is seen at once
}

void QuickEntryEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Coming back from the menu or a file dialog must not wipe what a save
    // or an export said there.
    const bool ownText =
        status_ == nullptr || status_->text().isEmpty() || status_->text() == shownHint_;
    if (text().isEmpty() && ownText)
        ShowHint();
}

void QuickEntryEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (const std::optional<std::string> line = history_.Walk(event->key() == Qt::Key_Up))
        setText(ToQString(*line));
}

}  // namespace tally::app
