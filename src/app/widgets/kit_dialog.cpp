#include "app/widgets/kit_dialog.h"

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

void KitDialog::Click() const {
    PlayClick(services_.sound);
}

}  // namespace tally::app
