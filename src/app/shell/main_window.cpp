#include "app/shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "app/shell/about_dialog.h"
#include "app/shell/app_texts.h"
#include "app/shell/file_prompts.h"
#include "app/shell/help_window.h"
#include "app/shell/league_options_dialog.h"
#include "app/shell/team_commands.h"
#include "app/shell/wallpaper_view.h"
#include "core/settings/settings_file.h"

namespace tally::app {

namespace {

bool ValidOrientation(int orientation) {
    return orientation >= wallpaper_orientation::kFit &&
           orientation <= wallpaper_orientation::kCentre;
}

}  // namespace

MainWindow::MainWindow(const ShellPaths& paths, std::unique_ptr<AudioOutput> output)
    : paths_(paths), printer_(std::make_unique<QPrinter>()), sound_(std::move(output)) {
    setWindowTitle(kMainWindowCaption);

    // The settings start at their defaults; the sound switch becomes whether the
    // sound file could be opened, and the settings file then has its say.
    settings_ = Settings{};
    sound_.Open(QDir(paths_.programDir).filePath("football.wav").toStdString());
    settings_.soundOn = sound_.on();
    if (!paths_.settingsFile.isEmpty()) {
        ReadSettingsFile(paths_.settingsFile.toStdString(), settings_);
    }
    sound_.SetOn(settings_.soundOn);
    if (!ValidOrientation(settings_.wallpaperOrientation)) {
        // A damaged file's orientation would check no item and paint nothing.
        settings_.wallpaperOrientation = wallpaper_orientation::kFit;
    }

    // A damaged rectangle must not make the window vanish.
    const WindowRect& r = settings_.window;
    setGeometry(r.left, r.top, std::max(r.right - r.left, 160), std::max(r.bottom - r.top, 120));

    sound_.PlayCue(sound_cue::kStartProgram);

    menu_ = BuildMainMenu(*this);
    for (QMenu* popup : menu_.popups) {
        connect(popup, &QMenu::aboutToShow, this, [this, popup] { UpdateMenu(popup); });
    }
    for (auto it = menu_.actions.cbegin(); it != menu_.actions.cend(); ++it) {
        const int command = it.key();
        connect(it.value(), &QAction::triggered, this, [this, command] { RunCommand(command); });
        it.value()->setEnabled(IsCommandBuilt(command));
    }
    setWindowIcon(QIcon(":/art/tallyfold.png"));

    view_ = new WallpaperView(wallpaper_, settings_.wallpaperOrientation, this);
    setCentralWidget(view_);
    LoadWallpaperAtCreation();
    action(command::kUseSound)->setChecked(sound_.on());
    action(command::kFitWallpaper + settings_.wallpaperOrientation)->setChecked(true);
}

MainWindow::~MainWindow() = default;

bool MainWindow::IsCommandBuilt(int command) {
    switch (command) {
        case command::kNewTeam:
        case command::kEditTeam:
        case command::kImportTeam:
        case command::kPrinterSetup:
        case command::kExit:
        case command::kUseSound:
        case command::kLeagueOptions:
        case command::kChangeWallpaper:
        case command::kFitWallpaper:
        case command::kTileWallpaper:
        case command::kCentreWallpaper:
        case command::kHelpContents:
        case command::kAbout:
            return true;
        default:
            // Games, printed reports, players and statistics come with their own windows.
            return false;
    }
}

void MainWindow::UpdateMenu(QMenu* popup) {
    for (const MenuItem& item : MainMenuItems()) {
        QAction* act = action(item.command);
        if (act != nullptr && popup->actions().contains(act)) {
            act->setEnabled(IsCommandBuilt(item.command) && RuleAllows(item.rule, menuState_));
        }
    }
}

void MainWindow::RunCommand(int command) {
    switch (command) {
        case command::kNewTeam:
            NewTeamCommand(this, &sound_);
            break;
        case command::kEditTeam:
            EditTeamCommand(this, &sound_);
            break;
        case command::kImportTeam:
            ImportTeamCommand(this);
            break;
        case command::kPrinterSetup: {
            QPrintDialog dialog(printer_.get(), this);
            dialog.setWindowTitle("Printer Setup");
            dialog.exec();
            break;
        }
        case command::kExit:
            close();
            break;
        case command::kUseSound:
            ToggleSound();
            break;
        case command::kLeagueOptions: {
            LeagueOptionsDialog dialog(settings_.league, &sound_, this);
            dialog.exec();
            break;
        }
        case command::kChangeWallpaper:
            ChangeWallpaper();
            break;
        case command::kFitWallpaper:
        case command::kTileWallpaper:
        case command::kCentreWallpaper:
            SetOrientation(command - command::kFitWallpaper);
            break;
        case command::kHelpContents:
            OpenHelpContents(this);
            break;
        case command::kAbout: {
            AboutDialog about(this);
            about.exec();
            break;
        }
        default:
            break;
    }
}

void MainWindow::ToggleSound() {
    sound_.Toggle();
    settings_.soundOn = sound_.on();
    action(command::kUseSound)->setChecked(sound_.on());
}

void MainWindow::SetOrientation(int orientation) {
    action(command::kFitWallpaper + settings_.wallpaperOrientation)->setChecked(false);
    settings_.wallpaperOrientation = orientation;
    action(command::kFitWallpaper + orientation)->setChecked(true);
    view_->update();
}

void MainWindow::LoadWallpaperAtCreation() {
    if (!wallpaper_.Load(QString::fromStdString(settings_.wallpaperPath), this)) {
        settings_.wallpaperPath = Settings::kDefaultWallpaper;
        wallpaper_.Load(Settings::kDefaultWallpaper, this);
    }
}

void MainWindow::ChangeWallpaper() {
    const QString path = AskOpenFile(this, "Bitmap Files (*.bmp)", "bmp");
    if (path.isEmpty()) {
        return;
    }
    // The choice is kept even when it cannot be shown, and written at exit.
    settings_.wallpaperPath = path.toStdString();
    wallpaper_.Load(path, this);
    view_->update();
}

void MainWindow::RememberRectangle() {
    if (isMaximized() || isMinimized() || isFullScreen()) {
        return;
    }
    const QRect g = geometry();
    settings_.window = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

Settings MainWindow::SettingsToWrite() const {
    Settings out = settings_;
    if (!maximized_ && !isMaximized()) {
        const QRect g = geometry();
        out.window = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
    out.soundOn = sound_.on();
    return out;
}

void MainWindow::WriteSettings() {
    if (paths_.settingsFile.isEmpty()) {
        return;
    }
    std::string error;
    if (!WriteSettingsFile(paths_.settingsFile.toStdString(), SettingsToWrite(), error)) {
        // The old file is still there; the scorer learns that today's changes are not.
        QMessageBox::warning(
            this, kApplicationName,
            QString("The settings could not be saved.\n%1").arg(QString::fromStdString(error)));
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    WriteSettings();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        maximized_ = isMaximized();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (!maximized_) {
        RememberRectangle();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!maximized_) {
        RememberRectangle();
    }
    if (view_ != nullptr) {
        view_->update();  // the wallpaper depends on the size
    }
}

}  // namespace tally::app
