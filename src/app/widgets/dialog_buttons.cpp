#include "app/widgets/dialog_buttons.h"

#include "app/widgets/help_window.h"
#include "app/widgets/kit_dialog.h"

namespace tally::app {

QPushButton* MakeButton(QWidget* parent, const QString& caption, const char* objectName) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

DialogButtons AddDialogButtons(KitDialog& dialog, Qt::Orientation orientation, HelpButton help) {
    DialogButtons buttons;
    buttons.ok = MakeButton(&dialog, "&OK", "ok");
    buttons.ok->setDefault(true);
    buttons.cancel = MakeButton(&dialog, "&Cancel", "cancel");
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &KitDialog::accept);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &KitDialog::reject);

    const bool across = orientation == Qt::Horizontal;
    buttons.row = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (across) {
        buttons.row->addStretch();
    }
    buttons.row->addWidget(buttons.ok);
    buttons.row->addWidget(buttons.cancel);
    if (help == HelpButton::kContents) {
        buttons.help = MakeButton(&dialog, "&Help", "help");
        buttons.row->addWidget(buttons.help);
        QObject::connect(buttons.help, &QPushButton::clicked, &dialog, [&dialog] {
            dialog.Click();
            OpenHelpContents(&dialog);
        });
    }
    return buttons;
}

}  // namespace tally::app
