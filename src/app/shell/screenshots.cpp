#include "app/shell/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QThread>

#include "app/print/report_printer.h"
#include "app/setup/team_edit.h"
#include "app/shell/about_dialog.h"
#include "app/shell/app_texts.h"
#include "app/shell/help_window.h"
#include "app/shell/league_options_dialog.h"
#include "app/shell/main_window.h"
#include "core/model/game_file.h"
#include "core/model/team_file.h"

namespace tally::app {

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

class Shooter {
  public:
    explicit Shooter(const QString& folder) : folder_(folder) { QDir().mkpath(folder); }

    void Shoot(QWidget& widget, const QString& name) {
        widget.show();
        widget.raise();
        Settle();
        if (!widget.grab().save(QDir(folder_).filePath(name + ".png"))) {
            ++failures_;
        }
    }

    // A message box as the program shows it, without waiting for an answer.
    void ShootMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                      const QString& text, const QString& name) {
        QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
        Shoot(box, name);
    }

    int failures() const { return failures_; }

  private:
    QString folder_;
    int failures_ = 0;
};

void ShootPrintPreviews(Shooter& shooter, MainWindow& window, const QString& gameFile) {
    Game game = Game::New();
    Load(game, gameFile.toStdString());
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const auto summary =
        BuildPreview(&window, printer, {{GameSummaryPrintout(game, window.leagueOptions())}});
    summary->resize(900, 1000);
    shooter.Shoot(*summary, "print-preview-game-summary");
    summary->hide();

    const auto plays =
        BuildPreview(&window, printer, {{PlayByPlayPrintoutOf(game, window.leagueOptions())}});
    plays->resize(900, 1000);
    plays->show();
    Settle();
    // Through the window's own button, so that its page box follows.
    for (QAction* action : plays->findChildren<QAction*>()) {
        if (action->text() == "Next page") {
            action->trigger();
        }
    }
    shooter.Shoot(*plays, "print-preview-play-by-play-page-2");
    plays->hide();
}

}  // namespace

int TakeScreenshots(MainWindow& window, const QString& folder, const QString& teamFile,
                    const QString& gameFile) {
    Shooter shooter(folder);
    window.resize(800, 560);
    const int orientation = window.settings().wallpaperOrientation;
    shooter.Shoot(window, "main-window");
    window.SetOrientation(1);
    shooter.Shoot(window, "main-window-tile");
    window.SetOrientation(2);
    shooter.Shoot(window, "main-window-centre");
    window.SetOrientation(orientation);

    for (const char* name : {"File", "Options"}) {
        QMenu* popup = window.menuBar()->findChild<QMenu*>(QString("menu_") + name);
        if (popup == nullptr) {
            continue;
        }
        popup->popup(window.mapToGlobal(QPoint(10, 10)));
        shooter.Shoot(*popup, QString("menu-%1").arg(QString(name).toLower()));
        popup->hide();
    }

    LeagueOptions options = window.leagueOptions();
    LeagueOptionsDialog league(options, window.session().services(), &window);
    shooter.Shoot(league, "league-options");
    league.hide();

    AboutDialog about(&window);
    shooter.Shoot(about, "about");
    about.hide();

    HelpWindow* help = OpenHelpContents(&window);
    shooter.Shoot(*help, "help-contents");
    help->ShowPage("teams_and_rosters.html");
    shooter.Shoot(*help, "help-teams-and-rosters");
    help->close();

    Team team;
    if (!teamFile.isEmpty()) {
        LoadTeamFile(team, teamFile.toStdString());
    }
    TeamEdit teamEdit(team, window.session().services(), &window);
    shooter.Shoot(teamEdit, "team-edit");
    teamEdit.hide();

    if (!gameFile.isEmpty()) {
        ShootPrintPreviews(shooter, window, gameFile);
    }

    shooter.ShootMessage(&window, QMessageBox::NoIcon, "Import Successful!",
                         "Team File successfully created", "import-successful");
    shooter.ShootMessage(&window, QMessageBox::NoIcon, "Invalid Data!",
                         "Line 4 has errors; See 'Teams and Rosters' in Help", "invalid-data");
    shooter.ShootMessage(&window, QMessageBox::NoIcon, kApplicationName,
                         "Cannot open bitmap file, logo.bmp", "cannot-open-bitmap");
    return shooter.failures();
}

}  // namespace tally::app
