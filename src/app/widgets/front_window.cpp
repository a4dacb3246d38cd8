#include "app/widgets/front_window.h"

#include <QApplication>

namespace tally::app {

QWidget* FrontWindow(QWidget* fallback) {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (fallback != nullptr)
        return fallback;
    return QApplication::activeWindow();
}

FocusKeeper::FocusKeeper() : focus_(QApplication::focusWidget()) {}

FocusKeeper::~FocusKeeper() {
    if (focus_ == nullptr)
        return;
    focus_->window()->activateWindow();
    focus_->setFocus(Qt::OtherFocusReason);
}

}  // namespace tally::app
