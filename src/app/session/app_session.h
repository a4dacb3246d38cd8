// The program's state while it runs, in one object the main window owns: the
// settings, the sound, the message boxes, the wallpaper, the shared printer,
// the game being scored and the open report windows.
//
// Design note: the game being scored lives here, not in a command, so that the
// scoring form, the report windows and the print commands all reach the same
// `ScoredGame`; its Scorebook refers to its Game, so a ScoredGame never moves
// (it is made in place by OpenGame and dropped by CloseGame). Report windows
// are tracked through QPointers: a window that closes itself simply drops out.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/session/command.h"
#include "app/session/cue_player.h"
#include "app/session/live_page_file.h"
#include "app/session/module_live_server.h"
#include "app/session/qt_prompter.h"
#include "app/session/shell_paths.h"
#include "app/session/wallpaper.h"
#include "app/widgets/dialog_services.h"
#include "core/engine/scorebook.h"
#include "core/model/game.h"
#include "core/settings/remembered_places.h"
#include "core/settings/settings.h"

class QPrinter;

namespace tally::app {

class ReportPrinter;

// The game being scored and its Scorebook; the game's file is `game.path`.
struct ScoredGame {
    ScoredGame(Game scored, const LeagueOptions& options)
        : game(std::move(scored)), book(game, options) {}
    ScoredGame(const ScoredGame&) = delete;
    ScoredGame& operator=(const ScoredGame&) = delete;

    Game game;
    Scorebook book;
};

class AppSession : public QObject {
    Q_OBJECT

  public:
    // Reads nothing yet: the main window's start-up fills the settings.
    // `window` is the parent of every dialog and message box; `output` plays
    // the sound (the machine's audio device, through the audio module, when null); `prompter`
    // answers the message boxes in place of Qt's (a test's script; null for Qt's).
    AppSession(const ShellPaths& paths, QWidget& window, std::unique_ptr<AudioOutput> output,
               Prompter* prompter = nullptr);
    ~AppSession() override;

    const ShellPaths& paths() const { return paths_; }
    QWidget& window() const { return *window_; }

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    LeagueOptions& leagueOptions() { return settings_.league; }

    CuePlayer& sound() { return sound_; }
    const CuePlayer& sound() const { return sound_; }
    Prompter& prompter() { return *prompter_; }
    // The window message boxes stand over when no dialog is in front: the
    // scoring form while a game is scored (null: the main window again).
    void SetFrontWindow(QWidget* window) {
        qtPrompter_.SetParent(window ? window : window_.data());
    }
    // The form's place and the last folders, kept beside the settings.
    RememberedPlaces& places() { return places_; }
    // What every dialog is handed.
    DialogServices services() { return {*prompter_, sound_, &places_}; }

    Wallpaper& wallpaper() { return wallpaper_; }
    // The page rewritten whenever the game being scored changes, while the program runs.
    LivePageFile& livePage() { return livePage_; }
    const Wallpaper& wallpaper() const { return wallpaper_; }
    // The live page's web server, serving the game being scored while it listens.
    LiveService& liveServer() { return liveServer_; }
    // Starts, moves or stops the server as settings().serving says; a server
    // that cannot listen is stopped and the reason returned.
    std::optional<std::string> ApplyServing();

    // The shared printer, made on first use (making one costs start-up time).
    QPrinter& printer();
    bool hasPrinter() const { return printer_ != nullptr; }
    // The printing over the shared printer: where its PDF files go this session.
    ReportPrinter& reportPrinter();

    // The game being scored.
    bool gameInProgress() const { return game_.has_value(); }
    ScoredGame* game() { return game_ ? &*game_ : nullptr; }
    const ScoredGame* game() const { return game_ ? &*game_ : nullptr; }
    // Makes `game` the game being scored (the league options as they are now)
    // and returns it; a game already open is dropped first.
    ScoredGame& OpenGame(Game game);
    void CloseGame();
    // Says that the game being scored has changed (an action of the scoring
    // form that changed it, a player renamed): gameChanged() follows.
    void NotifyGameChanged() { emit gameChanged(); }

    // The report windows open now. A `statistics` window is one over the game
    // being scored (a summary or the statistics beside the scoring form) or
    // the statistics over saved games: Close Statistics Windows closes it.
    void AddReportWindow(QWidget* window, bool statistics);
    QList<QWidget*> reportWindows() const;
    bool statisticsWindowOpen() const;
    // Closes every open statistics window (a dialog with result 1): the form
    // closes, and the game they show goes with it.
    void CloseStatisticsWindows();
    // Asks the open statistics windows to recompute from the game being
    // scored: statisticsRefresh() is emitted when a game is in progress.
    void RefreshStatisticsWindows();

    // Runs a command as the main window would (the scoring form's way to it).
    void SetCommandRunner(std::function<void(Command)> runner) { runner_ = std::move(runner); }
    void RunCommand(Command command) const;

  signals:
    // A game was opened or closed (gameInProgress() tells which).
    void gameOpenedOrClosed();
    // The game being scored changed: after every action of the scoring form
    // that changed it (once its journal line is on disk), as the form starts,
    // and after a player is renamed. The live page and the report windows
    // that follow the game listen; they read game().
    void gameChanged();
    // The command Refresh Statistics Windows.
    void statisticsRefresh();
    // The live page could not be written (said once until a write succeeds).
    void livePageFailed(const QString& message);

  private:
    // After a change: the page's thread composes the page and, while served, the webcast.
    void RewriteLivePage();
    // Hands the server the game as it stands now (or none), while it listens,
    // composed here: it is opened, closed or first served, not played.
    void PublishLiveGame();
    // Serves `cast` unless the server serves a newer edition already: a
    // composition the page's thread finishes late never replaces a newer one.
    void Serve(std::uint64_t edition, LiveWebcast cast);

    struct ReportWindow {
        QPointer<QWidget> window;
        bool statistics;
    };

    ShellPaths paths_;
    QPointer<QWidget> window_;
    Settings settings_;
    RememberedPlaces places_;
    CuePlayer sound_;
    QtPrompter qtPrompter_;
    Prompter* prompter_;
    Wallpaper wallpaper_;
    LivePageFile livePage_;
    ModuleLiveServer liveServer_;
    std::uint64_t editions_ = 0;  // numbers every webcast asked for, in the order asked
    std::uint64_t served_ = 0;    // the edition the server serves
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<ReportPrinter> reportPrinter_;
    std::optional<ScoredGame> game_;
    QList<ReportWindow> reports_;
    std::function<void(Command)> runner_;
};

}  // namespace tally::app
