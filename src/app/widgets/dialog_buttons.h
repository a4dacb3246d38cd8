// The OK / Cancel / Help buttons of a dialog, in a row or a column.
#pragma once

#include <QBoxLayout>
#include <QPushButton>

namespace tally::app {

class KitDialog;

struct DialogButtons {
    QPushButton* ok = nullptr;      // "&OK", objectName "ok", the default button
    QPushButton* cancel = nullptr;  // "&Cancel", objectName "cancel"
    QPushButton* help = nullptr;    // "&Help", objectName "help"; null without one
    QBoxLayout* row = nullptr;      // the buttons, for the caller's layout
};

enum class HelpButton { kNone, kContents };

// Makes the buttons: OK calls dialog.accept(), Cancel dialog.reject() (both
// click there); Help clicks and opens the help at its contents. A horizontal
// row stands right-aligned; a vertical column is the buttons alone, for the
// caller to add its own buttons and stretch to.
DialogButtons AddDialogButtons(KitDialog& dialog, Qt::Orientation orientation,
                               HelpButton help = HelpButton::kNone);

// A push button with a caption (with its mnemonic) and an objectName; it does
// not take Enter from the dialog's default button.
QPushButton* MakeButton(QWidget* parent, const QString& caption, const char* objectName);

}  // namespace tally::app
