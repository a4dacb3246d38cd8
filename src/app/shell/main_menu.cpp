#include "app/shell/main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/shell/command_table.h"

namespace tally::app {

MainMenu BuildMainMenu(QMainWindow& window) {
    MainMenu menu;
    QMenuBar* bar = window.menuBar();
    // The Help popup stands at the right end: a second bar in the top-right corner.
    auto* helpBar = new QMenuBar(bar);
    helpBar->setObjectName("helpMenuBar");
    bar->setCornerWidget(helpBar, Qt::TopRightCorner);

    QHash<QString, QMenu*> popups;
    const auto popupFor = [&](const QString& path) {
        QMenu* parent = nullptr;
        QString sofar;
        for (const QString& name : path.split('|')) {
            sofar = sofar.isEmpty() ? name : sofar + '|' + name;
            QMenu*& popup = popups[sofar];
            if (popup == nullptr) {
                if (parent != nullptr) {
                    popup = parent->addMenu(name);
                } else if (name == "&Help") {
                    popup = helpBar->addMenu(name);
                } else {
                    popup = bar->addMenu(name);
                }
                QString object = sofar;
                popup->setObjectName("menu_" + object.remove('&').replace('|', '_'));
                menu.popups.append(popup);
            }
            parent = popup;
        }
        return parent;
    };

    for (const CommandRow& row : CommandTable()) {
        if (row.path == nullptr) {
            continue;  // sent by the scoring form, not in the menu
        }
        QMenu* popup = popupFor(row.path);
        if (row.caption == nullptr) {
            popup->addSeparator();
            continue;
        }
        const int number = CommandNumber(row.command);
        QAction* action = popup->addAction(row.caption);
        action->setData(number);
        action->setObjectName(QString("command_%1").arg(number));
        action->setCheckable(row.checked != nullptr);
        menu.actions.insert(row.command, action);
    }
    return menu;
}

}  // namespace tally::app
