// The quick-entry line's history keys.
#include "app/scoring/quick_entry_edit.h"

#include <QKeyEvent>

#include "app/widgets/list_rows.h"

namespace tally::app {

void QuickEntryEdit::Recorded() {
    history_.Add(text().toStdString());
    clear();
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
