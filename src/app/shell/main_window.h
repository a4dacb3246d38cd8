// The main window: start-up, the main menu and its commands, the wallpaper,
// the sound cues and the settings kept while the program runs.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <memory>

#include "app/shell/cue_player.h"
#include "app/shell/main_menu.h"
#include "app/shell/shell_paths.h"
#include "app/shell/wallpaper.h"
#include "core/settings/settings.h"

class QPrinter;

namespace tally::app {

class WallpaperView;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Starts up: defaults, the sound file, the settings file, the window's place,
    // the start-up cue, the menu, the wallpaper. `output` plays the sound; the
    // default is the machine's audio device.
    explicit MainWindow(const ShellPaths& paths, std::unique_ptr<AudioOutput> output = nullptr);
    ~MainWindow() override;

    const Settings& settings() const { return settings_; }
    LeagueOptions& leagueOptions() { return settings_.league; }
    CuePlayer& sound() { return sound_; }
    QPrinter& printer() { return *printer_; }
    const Wallpaper& wallpaper() const { return wallpaper_; }

    bool gameInProgress() const { return menuState_.gameInProgress; }
    // Set while the scoring form is open; the menu follows when a popup opens.
    void SetGameInProgress(bool inProgress) { menuState_.gameInProgress = inProgress; }
    void SetStatisticsWindowOpen(bool open) { menuState_.statisticsWindowOpen = open; }

    // Whether a command has been built into this program (the others stay disabled).
    static bool IsCommandBuilt(int command);
    QAction* action(int command) const { return menu_.actions.value(command); }
    // Enables every item of `popup` by its rule, as when the popup opens.
    void UpdateMenu(QMenu* popup);

    // Runs a menu command as if its item had been chosen.
    void RunCommand(int command);
    void SetOrientation(int orientation);
    // The settings as they would be written now (the window rectangle taken in).
    Settings SettingsToWrite() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void RememberRectangle();
    void LoadWallpaperAtCreation();
    void ChangeWallpaper();
    void ToggleSound();
    void WriteSettings();

    ShellPaths paths_;
    MenuState menuState_;
    bool maximized_ = false;
    std::unique_ptr<QPrinter> printer_;
    Settings settings_;
    CuePlayer sound_;
    Wallpaper wallpaper_;
    WallpaperView* view_ = nullptr;
    MainMenu menu_;
};

}  // namespace tally::app
