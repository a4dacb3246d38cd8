#include "app/shell/command_table.h"

#include <array>
#include <vector>

#include "app/session/app_session.h"
#include "core/settings/settings.h"

namespace tally::app {

namespace enable {
bool Always(const AppSession&) {
    return true;
}
bool Idle(const AppSession& session) {
    return !session.gameInProgress();
}
bool InProgress(const AppSession& session) {
    return session.gameInProgress();
}
}  // namespace enable

namespace {

using enum Command;
using enable::Always;
using enable::Idle;
using enable::InProgress;

bool SoundOn(const AppSession& session) {
    return session.sound().on();
}
template <int orientation>
bool Oriented(const AppSession& session) {
    return session.settings().wallpaperOrientation == orientation;
}

constexpr Command kSeparator{};

// The menu in menu order, then the commands that are not in it. Handlers come
// from the subject files.
constexpr CommandRow kMenu[] = {
    {kNewTeam, "&File|&Team", "&New...", Always, nullptr, nullptr},
    {kEditTeam, "&File|&Team", "&Edit...", Always, nullptr, nullptr},
    {kSeparator, "&File|&Team", nullptr, Always, nullptr, nullptr},
    {kImportTeam, "&File|&Team", "&Import...", Always, nullptr, nullptr},
    {kNewGame, "&File|&Game", "&New...", Idle, nullptr, nullptr},
    {kEditGame, "&File|&Game", "&Edit...", Idle, nullptr, nullptr},
    {kSeparator, "&File|&Game", nullptr, Always, nullptr, nullptr},
    {kSaveGame, "&File|&Game", "&Save...", InProgress, nullptr, nullptr},
    // A, since S is Save's and two alike in one popup would only be stepped through.
    {kSaveGameAs, "&File|&Game", "Save &As...", InProgress, nullptr, nullptr},
    {kSeparator, "&File|&Game", nullptr, Always, nullptr, nullptr},
    {kExportGameXml, "&File|&Game", "Export Game as &XML...", Always, nullptr, nullptr},
    {kSeparator, "&File", nullptr, Always, nullptr, nullptr},
    {kPrintGameSummary, "&File|&Print", "&Game Summary...", InProgress, nullptr, nullptr},
    {kPrintScoringSummary, "&File|&Print", "&Scoring Summary...", InProgress, nullptr, nullptr},
    {kPrintDriveSummary, "&File|&Print", "&Drive Summary...", InProgress, nullptr, nullptr},
    {kPrintPlayByPlay, "&File|&Print", "&Play By Play", InProgress, nullptr, nullptr},
    {kSeparator, "&File|&Print", nullptr, Always, nullptr, nullptr},
    {kPrintRoster, "&File|&Print", "R&oster...", Always, nullptr, nullptr},
    {kPrintStarters, "&File|&Print", "Starters...", Always, nullptr, nullptr},
    {kPreviewGameSummary, "&File|Print Pre&view", "&Game Summary...", InProgress, nullptr, nullptr},
    {kPreviewScoringSummary, "&File|Print Pre&view", "&Scoring Summary...", InProgress, nullptr,
     nullptr},
    {kPreviewDriveSummary, "&File|Print Pre&view", "&Drive Summary...", InProgress, nullptr,
     nullptr},
    {kPreviewPlayByPlay, "&File|Print Pre&view", "&Play By Play", InProgress, nullptr, nullptr},
    {kSeparator, "&File|Print Pre&view", nullptr, Always, nullptr, nullptr},
    {kPreviewRoster, "&File|Print Pre&view", "R&oster...", Always, nullptr, nullptr},
    {kPreviewStarters, "&File|Print Pre&view", "Starters...", Always, nullptr, nullptr},
    {kPrinterSetup, "&File", "Printer &Setup...", Always, nullptr, nullptr},
    {kExit, "&File", "E&xit", Idle, nullptr, nullptr},
    {kAddPlayer, "&Players", "&Add Player...", InProgress, nullptr, nullptr},
    {kModifyPlayer, "&Players", "&Modify Player...", InProgress, nullptr, nullptr},
    {kGameSummary, "&Statistics", "&Game Summary...", InProgress, nullptr, nullptr},
    {kScoringSummary, "&Statistics", "&Scoring Summary...", InProgress, nullptr, nullptr},
    {kDriveSummary, "&Statistics", "&Drive Summary...", InProgress, nullptr, nullptr},
    {kIndividualStatistics, "&Statistics", "&Individual Statistics...", Always, nullptr, nullptr},
    {kTeamStatistics, "&Statistics", "&Team Statistics...", Always, nullptr, nullptr},
    {kUseSound, "&Options", "&Use Sound Effects", Always, SoundOn, nullptr},
    {kLeagueOptions, "&Options", "&League Options", Always, nullptr, nullptr},
    {kLivePage, "&Options", "Live &Page...", Always, nullptr, nullptr},
    {kChangeWallpaper, "&Options|&Wallpaper", "&Change ...", Always, nullptr, nullptr},
    {kSeparator, "&Options|&Wallpaper", nullptr, Always, nullptr, nullptr},
    {kFitWallpaper, "&Options|&Wallpaper", "&Fit to Window", Always,
     Oriented<wallpaper_orientation::kFit>, nullptr},
    {kTileWallpaper, "&Options|&Wallpaper", "&Tile in Window", Always,
     Oriented<wallpaper_orientation::kTile>, nullptr},
    {kCentreWallpaper, "&Options|&Wallpaper", "C&enter in Window", Always,
     Oriented<wallpaper_orientation::kCentre>, nullptr},
    {kHelpContents, "&Help", "&Contents", Always, nullptr, nullptr},
    {kAbout, "&Help", "&About...", Always, nullptr, nullptr},
    {kCloseStatisticsWindows, nullptr, "Close Statistics Windows", Always, nullptr, nullptr},
    {kRefreshStatisticsWindows, nullptr, "Refresh Statistics Windows", Always, nullptr, nullptr},
};

std::vector<CommandRow> WithHandlers() {
    std::vector<CommandRow> rows(std::begin(kMenu), std::end(kMenu));
    const std::array subjects{TeamCommandHandlers(),    GameCommandHandlers(),
                              ReportCommandHandlers(),  PrintCommandHandlers(),
                              OptionsCommandHandlers(), ProgramCommandHandlers()};
    for (const auto& subject : subjects) {
        for (const CommandHandlerRow& h : subject) {
            for (CommandRow& row : rows) {
                if (row.command == h.command && row.caption != nullptr) {
                    row.handler = h.handler;
                }
            }
        }
    }
    return rows;
}

}  // namespace

std::span<const CommandRow> CommandTable() {
    static const std::vector<CommandRow> rows = WithHandlers();
    return rows;
}

const CommandRow* FindCommand(Command command) {
    for (const CommandRow& row : CommandTable()) {
        if (row.command == command && row.caption != nullptr) {
            return &row;
        }
    }
    return nullptr;
}

bool CommandEnabled(const CommandRow& row, const AppSession& session) {
    return row.handler != nullptr && row.enabled(session);
}

}  // namespace tally::app
