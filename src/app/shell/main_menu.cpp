#include "app/shell/main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace tally::app {

namespace {

using enum EnableRule;

// A null caption is a separator.
constexpr MenuItem kItems[] = {
    {command::kNewTeam, "&File|&Team", "&New...", kAlways, false},
    {command::kEditTeam, "&File|&Team", "&Edit...", kAlways, false},
    {0, "&File|&Team", nullptr, kAlways, false},
    {command::kImportTeam, "&File|&Team", "&Import...", kAlways, false},
    {command::kNewGame, "&File|&Game", "&New...", kIdle, false},
    {command::kEditGame, "&File|&Game", "&Edit...", kIdle, false},
    {0, "&File|&Game", nullptr, kAlways, false},
    {command::kSaveGame, "&File|&Game", "&Save...", kInProgress, false},
    {command::kSaveGameAs, "&File|&Game", "&Save As...", kInProgress, false},
    {0, "&File", nullptr, kAlways, false},
    {command::kPrintGameSummary, "&File|&Print", "&Game Summary...", kInProgress, false},
    {command::kPrintScoringSummary, "&File|&Print", "&Scoring Summary...", kInProgress, false},
    {command::kPrintDriveSummary, "&File|&Print", "&Drive Summary...", kInProgress, false},
    {command::kPrintPlayByPlay, "&File|&Print", "&Play By Play", kInProgress, false},
    {0, "&File|&Print", nullptr, kAlways, false},
    {command::kPrintRoster, "&File|&Print", "R&oster...", kAlways, false},
    {command::kPrintStarters, "&File|&Print", "Starters...", kAlways, false},
    {command::kPrinterSetup, "&File", "Printer &Setup...", kAlways, false},
    {command::kExit, "&File", "E&xit", kIdle, false},
    {command::kAddPlayer, "&Players", "&Add Player...", kInProgress, false},
    {command::kModifyPlayer, "&Players", "&Modify Player...", kInProgress, false},
    {command::kGameSummary, "&Statistics", "&Game Summary...", kInProgress, false},
    {command::kScoringSummary, "&Statistics", "&Scoring Summary...", kInProgress, false},
    {command::kDriveSummary, "&Statistics", "&Drive Summary...", kInProgress, false},
    {command::kIndividualStatistics, "&Statistics", "&Individual Statistics...",
     kNoStatisticsWindow, false},
    {command::kTeamStatistics, "&Statistics", "&Team Statistics...", kNoStatisticsWindow, false},
    {command::kUseSound, "&Options", "&Use Sound Effects", kAlways, true},
    {command::kLeagueOptions, "&Options", "&League Options", kAlways, false},
    {command::kChangeWallpaper, "&Options|&Wallpaper", "&Change ...", kAlways, false},
    {0, "&Options|&Wallpaper", nullptr, kAlways, false},
    {command::kFitWallpaper, "&Options|&Wallpaper", "&Fit to Window", kAlways, true},
    {command::kTileWallpaper, "&Options|&Wallpaper", "&Tile in Window", kAlways, true},
    {command::kCentreWallpaper, "&Options|&Wallpaper", "C&enter in Window", kAlways, true},
    {command::kHelpContents, "&Help", "&Contents", kAlways, false},
    {command::kAbout, "&Help", "&About...", kAlways, false},
};

}  // namespace

std::span<const MenuItem> MainMenuItems() {
    return kItems;
}

bool RuleAllows(EnableRule rule, const MenuState& state) {
    switch (rule) {
        case kAlways:
            return true;
        case kIdle:
            return !state.gameInProgress;
        case kInProgress:
            return state.gameInProgress;
        case kNoStatisticsWindow:
            return !state.statisticsWindowOpen;
    }
    return false;
}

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

    for (const MenuItem& item : kItems) {
        QMenu* popup = popupFor(item.path);
        if (item.caption == nullptr) {
            popup->addSeparator();
            continue;
        }
        QAction* action = popup->addAction(item.caption);
        action->setData(item.command);
        action->setObjectName(QString("command_%1").arg(item.command));
        action->setCheckable(item.checkable);
        menu.actions.insert(item.command, action);
    }
    return menu;
}

}  // namespace tally::app
