#include "app/shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "app/shell/command_table.h"
#include "app/shell/wallpaper_view.h"
#include "app/widgets/app_texts.h"
#include "app/widgets/window_rect.h"
#include "core/settings/remembered_places.h"
#include "core/settings/settings_file.h"
#include "core/settings/window_placement.h"

namespace tally::app {

MainWindow::MainWindow(const ShellPaths& paths, std::unique_ptr<AudioOutput> output,
                       Prompter* prompter)
    : MainWindow(paths, ReadStoredSettings(paths), std::move(output), prompter) {}

MainWindow::MainWindow(const ShellPaths& paths, std::optional<Settings> stored,
                       std::unique_ptr<AudioOutput> output, Prompter* prompter)
    : session_(paths, *this, std::move(output), prompter) {
    setWindowTitle(kMainWindowCaption);
    Settings& settings = session_.settings();
    settingsStored_ = stored.has_value();
    settings = stored.value_or(Settings{});
    // The sound file is read after the first paint (FinishStartUp).
    session_.sound().SetOn(settings.soundOn);
    if (const QString places = PlacesFileOf(paths); !places.isEmpty()) {
        ReadPlacesFile(places.toStdString(), session_.places());
    }

    // A damaged rectangle, or one from a larger screen, must not put the window
    // out of sight; its corner is the frame's, so the title bar is on the screen.
    const QScreen* display = QGuiApplication::primaryScreen();
    const QRect screen = display != nullptr ? display->availableGeometry() : QRect(0, 0, 640, 480);
    PlaceByFrame(*this, QRectOf(PlaceOnScreen(settings.window, RectOf(screen))));

    menu_ = BuildMainMenu(*this);
    for (QMenu* popup : menu_.popups) {
        connect(popup, &QMenu::aboutToShow, this, [this, popup] { UpdateMenu(popup); });
    }
    for (auto it = menu_.actions.cbegin(); it != menu_.actions.cend(); ++it) {
        const Command command = it.key();
        connect(it.value(), &QAction::triggered, this, [this, command] { RunCommand(command); });
        const CommandRow* row = FindCommand(command);
        it.value()->setEnabled(row != nullptr && CommandEnabled(*row, session_));
    }
    session_.SetCommandRunner([this](Command command) { RunCommand(command); });

    view_ = new WallpaperView(session_.wallpaper(), settings.wallpaperOrientation, this);
    setCentralWidget(view_);
    // Queued, so that the first picture is on the screen before the rest is read.
    connect(view_, &WallpaperView::painted, this, &MainWindow::FinishStartUp, Qt::QueuedConnection);
    ShowSessionState();
}

void MainWindow::FinishStartUp() {
    if (startedUp_) {
        return;
    }
    startedUp_ = true;
    disconnect(view_, &WallpaperView::painted, this, &MainWindow::FinishStartUp);
    // Without a settings file the sound switch becomes whether the sound file
    // could be opened; the settings file has its say over that.
    CuePlayer& sound = session_.sound();
    sound.Open(QDir(session_.paths().programDir).filePath("football.wav").toStdString());
    if (!settingsStored_) {
        session_.settings().soundOn = sound.on();
    }
    sound.SetOn(session_.settings().soundOn);
    LoadWallpaperAtCreation();
    QApplication::setWindowIcon(QIcon(":/art/tallyfold.png"));
    // The cue plays to its end; a device that cannot play it turns sound off,
    // which the check mark then shows.
    session_.sound().PlayCue(sound_cue::kStartProgram);
    ShowSessionState();
    // Serving as the settings say; a port another program holds is told.
    if (const auto failure = session_.ApplyServing()) {
        session_.prompter().ShowMessage(*failure, "Live Page", MessageIcon::kWarning);
    }
    emit startUpFinished();
}

MainWindow::~MainWindow() = default;

void MainWindow::UpdateMenu(QMenu* popup) {
    for (auto it = menu_.actions.cbegin(); it != menu_.actions.cend(); ++it) {
        if (popup->actions().contains(it.value())) {
            const CommandRow* row = FindCommand(it.key());
            it.value()->setEnabled(row != nullptr && CommandEnabled(*row, session_));
        }
    }
}

void MainWindow::RunCommand(Command command) {
    FinishStartUp();
    const CommandRow* row = FindCommand(command);
    if (row == nullptr || !CommandEnabled(*row, session_)) {
        return;
    }
    row->handler(session_);
    ShowSessionState();
}

void MainWindow::ShowSessionState() {
    for (auto it = menu_.actions.cbegin(); it != menu_.actions.cend(); ++it) {
        const CommandRow* row = FindCommand(it.key());
        if (row != nullptr && row->checked != nullptr) {
            it.value()->setChecked(row->checked(session_));
        }
    }
    view_->update();
}

void MainWindow::SetOrientation(int orientation) {
    session_.settings().wallpaperOrientation = orientation;
    ShowSessionState();
}

void MainWindow::LoadWallpaperAtCreation() {
    Settings& settings = session_.settings();
    Wallpaper& wallpaper = session_.wallpaper();
    if (!wallpaper.Load(QString::fromStdString(settings.wallpaperPath), session_.prompter())) {
        settings.wallpaperPath = Settings::kDefaultWallpaper;
        wallpaper.Load(Settings::kDefaultWallpaper, session_.prompter());
    }
}

void MainWindow::RememberRectangle() {
    if (const std::optional<WindowRect> place = PlaceToRemember(*this, Corner::kFrame)) {
        session_.settings().window = *place;
    }
}

Settings MainWindow::SettingsToWrite() const {
    Settings out = session_.settings();
    if (!maximized_ && !isMaximized()) {
        out.window = RectOf(QRect(pos(), size()));
    }
    out.soundOn = session_.sound().on();
    return out;
}

void MainWindow::WriteSettings() {
    if (session_.paths().settingsFile.isEmpty()) {
        return;
    }
    FileResult written =
        WriteSettingsFile(session_.paths().settingsFile.toStdString(), SettingsToWrite());
    if (written) {
        written = WritePlacesFile(PlacesFileOf(session_.paths()).toStdString(), session_.places());
    }
    if (!written) {
        // The old file is still there; the scorer learns that today's changes are not.
        session_.prompter().ShowMessage("The settings could not be saved.\n" + written.reason,
                                        kApplicationName, MessageIcon::kWarning);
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
