// The Options commands: the sound switch, the league options, the live game
// page and the wallpaper.
// The main window repaints the wallpaper and sets the check marks after each.
#include "app/session/app_session.h"
#include "app/session/file_prompts.h"
#include "app/shell/command_table.h"
#include "app/shell/league_options_dialog.h"
#include "app/shell/live_page_dialog.h"

namespace tally::app {
namespace {

void UseSound(AppSession& session) {
    session.sound().Toggle();
    session.settings().soundOn = session.sound().on();
}

void LeagueOptions(AppSession& session) {
    LeagueOptionsDialog dialog(session.leagueOptions(), session.services(), &session.window());
    dialog.exec();
}

void LivePage(AppSession& session) {
    LivePageDialog dialog(session, &session.window());
    dialog.exec();
}

void ChangeWallpaper(AppSession& session) {
    const QString path =
        AskOpenFile(&session.window(), "Bitmap Files (*.bmp)", "bmp", &session.places());
    if (path.isEmpty()) {
        return;
    }
    // The choice is kept even when it cannot be shown, and written at exit.
    session.settings().wallpaperPath = path.toStdString();
    session.wallpaper().Load(path, session.prompter());
}

template <int orientation>
void Orient(AppSession& session) {
    session.settings().wallpaperOrientation = orientation;
}

const CommandHandlerRow kRows[] = {
    {Command::kUseSound, UseSound},
    {Command::kLeagueOptions, LeagueOptions},
    {Command::kLivePage, LivePage},
    {Command::kChangeWallpaper, ChangeWallpaper},
    {Command::kFitWallpaper, Orient<wallpaper_orientation::kFit>},
    {Command::kTileWallpaper, Orient<wallpaper_orientation::kTile>},
    {Command::kCentreWallpaper, Orient<wallpaper_orientation::kCentre>},
};

}  // namespace

std::span<const CommandHandlerRow> OptionsCommandHandlers() {
    return kRows;
}

}  // namespace tally::app
