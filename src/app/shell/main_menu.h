// The main menu "Main_Menu": its items with their command numbers, and the rule
// that enables each item when its popup opens.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <span>

class QAction;
class QMainWindow;
class QMenu;

namespace tally::app {

namespace command {
inline constexpr int kNewTeam = 101;
inline constexpr int kEditTeam = 102;
inline constexpr int kNewGame = 103;
inline constexpr int kEditGame = 104;
inline constexpr int kImportTeam = 105;
inline constexpr int kSaveGame = 106;
inline constexpr int kPrintGameSummary = 107;
inline constexpr int kPrintScoringSummary = 108;
inline constexpr int kSaveGameAs = 109;
inline constexpr int kPrinterSetup = 110;
inline constexpr int kHelpContents = 111;
inline constexpr int kAbout = 112;
inline constexpr int kFitWallpaper = 114;  // 114 + orientation
inline constexpr int kTileWallpaper = 115;
inline constexpr int kCentreWallpaper = 116;
inline constexpr int kChangeWallpaper = 117;
inline constexpr int kPrintRoster = 118;
inline constexpr int kPrintStarters = 119;
inline constexpr int kAddPlayer = 120;
inline constexpr int kModifyPlayer = 121;
inline constexpr int kUseSound = 130;
inline constexpr int kLeagueOptions = 131;
inline constexpr int kGameSummary = 140;
inline constexpr int kScoringSummary = 141;
inline constexpr int kDriveSummary = 142;
inline constexpr int kIndividualStatistics = 143;
inline constexpr int kTeamStatistics = 144;
inline constexpr int kPrintPlayByPlay = 145;
inline constexpr int kPrintDriveSummary = 146;
inline constexpr int kExit = 24310;
}  // namespace command

enum class EnableRule { kAlways, kIdle, kInProgress, kNoStatisticsWindow };

struct MenuState {
    bool gameInProgress = false;
    bool statisticsWindowOpen = false;
};

struct MenuItem {
    int command;
    const char* path;     // popups from the menu bar down, separated by '|'
    const char* caption;  // with its '&' mnemonic
    EnableRule rule;
    bool checkable;
};

// Every item of the main menu, in menu order.
std::span<const MenuItem> MainMenuItems();

bool RuleAllows(EnableRule rule, const MenuState& state);

// The menu bar built from MainMenuItems, the Help popup at the right end.
// Each action carries its command number as data and as objectName "command_<n>".
struct MainMenu {
    QHash<int, QAction*> actions;
    QList<QMenu*> popups;
};
MainMenu BuildMainMenu(QMainWindow& window);

}  // namespace tally::app
