#include "app/widgets/kit_dialog.h"

#include <QApplication>

#include "app/widgets/click_rule.h"

namespace tally::app {

KitDialog::KitDialog(const DialogServices& services, QWidget* parent, OkClick okClick)
    : QDialog(parent), services_(services), okClick_(okClick) {}

void KitDialog::accept() {
    if (okClick_ == OkClick::kKit) {
        Click();
    }
    if (Ok()) {
        done(result::kOk);
    }
}

void KitDialog::reject() {
    Click();
    Cancelled();
    done(result::kCancel);
}

void KitDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus->window() != this)
        opener_ = focus;
}

void KitDialog::done(int result) {
    // A dialog closed while the scorer works in another window (the statistics
    // windows a command of the form closes) leaves the focus where it is.
    const QWidget* active = QApplication::activeWindow();
    const bool inFront = active == nullptr || active == this || isAncestorOf(active);
    QDialog::done(result);
    if (inFront && opener_ != nullptr) {
        opener_->window()->activateWindow();
        opener_->setFocus(Qt::OtherFocusReason);
    }
}

void KitDialog::Click() const {
    PlayClick(services_.sound);
}

}  // namespace tally::app
