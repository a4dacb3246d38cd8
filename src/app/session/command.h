// The program's commands by their numbers: the main menu's items, and the two
// the scoring form sends to close and to refresh the statistics windows.
#pragma once

namespace tally::app {

enum class Command : int {
    kNewTeam = 101,
    kEditTeam = 102,
    kNewGame = 103,
    kEditGame = 104,
    kImportTeam = 105,
    kSaveGame = 106,
    kPrintGameSummary = 107,
    kPrintScoringSummary = 108,
    kSaveGameAs = 109,
    kPrinterSetup = 110,
    kHelpContents = 111,
    kAbout = 112,
    kFitWallpaper = 114,  // 114 + the wallpaper orientation
    kTileWallpaper = 115,
    kCentreWallpaper = 116,
    kChangeWallpaper = 117,
    kPrintRoster = 118,
    kPrintStarters = 119,
    kAddPlayer = 120,
    kModifyPlayer = 121,
    kExportGameXml = 122,
    kUseSound = 130,
    kLeagueOptions = 131,
    kLivePage = 132,
    kGameSummary = 140,
    kScoringSummary = 141,
    kDriveSummary = 142,
    kIndividualStatistics = 143,
    kTeamStatistics = 144,
    kPrintPlayByPlay = 145,
    kPrintDriveSummary = 146,
    kCloseStatisticsWindows = 1998,
    kRefreshStatisticsWindows = 1999,
    // File > Print Preview mirrors File > Print, 2000 above each item.
    kPreviewGameSummary = 2107,
    kPreviewScoringSummary = 2108,
    kPreviewRoster = 2118,
    kPreviewStarters = 2119,
    kPreviewPlayByPlay = 2145,
    kPreviewDriveSummary = 2146,
    kExit = 24310,
};

constexpr int CommandNumber(Command command) {
    return static_cast<int>(command);
}

}  // namespace tally::app
