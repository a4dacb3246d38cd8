// The main window: start-up, the main menu over the command table, the
// wallpaper, and the settings written when it closes. The program's state is
// its AppSession.
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

#include "app/session/app_session.h"
#include "app/session/command.h"
#include "app/session/shell_paths.h"
#include "app/shell/main_menu.h"

namespace tally::app {

class WallpaperView;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Starts up: the settings `stored` in the settings file (the defaults, sound
    // on when the sound file opens, without one), the window's place and the
    // menu; after the window's first paint, the sound file, the wallpaper, the
    // window icon and the start-up cue (see FinishStartUp). `output` plays the sound; the
    // default is the machine's audio device. `prompter`, when given, answers
    // the message boxes (a test's script).
    MainWindow(const ShellPaths& paths, std::optional<Settings> stored,
               std::unique_ptr<AudioOutput> output = nullptr, Prompter* prompter = nullptr);
    // The same, reading the settings file of `paths`.
    explicit MainWindow(const ShellPaths& paths, std::unique_ptr<AudioOutput> output = nullptr,
                        Prompter* prompter = nullptr);
    ~MainWindow() override;

    // What the first paint does not need, done once: the sound file, the
    // wallpaper, the window icon, the start-up cue (whose module loads then);
    // then startUpFinished() is emitted. Runs after the first
    // paint, or before the first command if that comes sooner.
    void FinishStartUp();
    bool startedUp() const { return startedUp_; }

    AppSession& session() { return session_; }
    const Settings& settings() const { return session_.settings(); }
    LeagueOptions& leagueOptions() { return session_.leagueOptions(); }
    CuePlayer& sound() { return session_.sound(); }
    const Wallpaper& wallpaper() const { return session_.wallpaper(); }

    QAction* action(Command command) const { return menu_.actions.value(command); }
    // Enables every item of `popup` by the command table, as when the popup opens.
    void UpdateMenu(QMenu* popup);

    // Runs a command as if its item had been chosen; a command that is not
    // built or not enabled now does nothing.
    void RunCommand(Command command);
    void SetOrientation(int orientation);
    // The settings as they would be written now (the window rectangle taken in).
    Settings SettingsToWrite() const;

  signals:
    void startUpFinished();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void RememberRectangle();
    void LoadWallpaperAtCreation();
    // The check marks and the wallpaper as the session now has them.
    void ShowSessionState();
    void WriteSettings();

    AppSession session_;
    bool maximized_ = false;
    bool startedUp_ = false;
    bool settingsStored_ = false;  // the settings came from a settings file
    WallpaperView* view_ = nullptr;
    MainMenu menu_;
};

}  // namespace tally::app
