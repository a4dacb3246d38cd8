// The main menu "Main_Menu", built from the command table: the popups, and an
// action per command carrying its number as data and as objectName
// "command_<n>". The Help popup stands at the right end.
#pragma once

#include <QHash>
#include <QList>

#include "app/session/command.h"

class QAction;
class QMainWindow;
class QMenu;

namespace tally::app {

struct MainMenu {
    QHash<Command, QAction*> actions;
    QList<QMenu*> popups;
};
MainMenu BuildMainMenu(QMainWindow& window);

}  // namespace tally::app
