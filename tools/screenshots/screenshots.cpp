/*
 * Shows the program's windows one after another and writes a PNG of each for later viewing.
 * Shooter carries the target folder and the count of failed writes; it is passed by reference
 * through the helpers, and its count becomes the return value. The main window comes first and
 * serves as parent to the others, which draw their options and services from it. The helpers that
 * need a game run only when a game file is given, and the three defined here load their own Game,
 * so nothing one dialog changes in memory reaches the next helper.
 */
#include "tools/screenshots/screenshots.h"

#include "tools/screenshots/scoring_screenshots.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QThread>

#include "app/print/report_printer.h"
#include "app/reports/game_summary_window.h"
#include "app/reports/score_box_window.h"
#include "app/reports/show_stats_window.h"
#include "app/reports/stat_files_dialog.h"
#include "app/reports/team_stat_window.h"
#include "app/scoring/chart_painter.h"
#include "app/session/qt_prompter.h"
#include "app/setup/calendar_dialog.h"
#include "app/setup/game_edit.h"
#include "app/setup/team_edit.h"
#include "app/shell/about_dialog.h"
#include "app/shell/league_options_dialog.h"
#include "app/shell/live_page_dialog.h"
#include "app/shell/main_window.h"
#include "app/widgets/app_texts.h"
#include "app/widgets/dialog_result.h"
#include "app/widgets/help_window.h"
#include "app/widgets/team_choosers.h"
#include "core/chart/field_chart.h"
#include "core/model/game_file.h"
#include "core/model/team_file.h"
#include "core/print/report_recipes.h"

namespace tally::app {

namespace {

// Five rounds of event handling with 20 ms between them, about 100 ms in all, let layouts,
// repaints and short timers run before a picture is taken. The wait is fixed, so content that
// arrives later is not in the picture.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

class Shooter {
  public:
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    explicit Shooter(const QString& folder) : folder_(folder) { QDir().mkpath(folder); }

    // Leaves the widget visible, so callers hide it before the next picture. grab() renders the
    // widget itself rather than copying the screen, so windows lying over it do not show. The name
    // comes without an extension; the ".png" added here also selects the format.
    void Shoot(QWidget& widget, const QString& name) {
        widget.show();
        widget.raise();
        Settle();
        // A failed write is only counted, so one bad picture does not stop the rest.
        if (!widget.grab().save(QDir(folder_).filePath(name + ".png"))) {
            ++failures_;
        }
    }

    // A message box as the program shows it, without waiting for an answer.
    void ShootMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                      const QString& text, const QString& name) {
        // Shoot uses show() rather than exec(), which is why nothing blocks. The box lives on the
        // stack and disappears on return, so it needs no hide().
        QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
        Shoot(box, name);
    }

    // A picture drawn off screen, twice its size.
    void Save(const QImage& image, const QString& name) {
        if (!image.save(QDir(folder_).filePath(name + ".png"))) {
            ++failures_;
        }
    }

    int failures() const { return failures_; }

  private:
    QString folder_;
    int failures_ = 0;
};

void ShootPrintPreviews(Shooter& shooter, MainWindow& window, const QString& gameFile) {
    Game game = Game::New();
    Load(game, gameFile.toStdString());
    // PDF output uses Qt's own engine, so the previews do not depend on an installed printer. Both
    // previews use this one printer, hence its place ahead of them.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const auto summary = BuildPreview(
        &window, window.session().prompter(), printer,
        {{MakeGameReport(GameReportKind::kGameSummary, game, window.leagueOptions()).printout}});
    summary->resize(900, 1000);
    shooter.Shoot(*summary, "print-preview-game-summary");
    summary->hide();

    const auto plays = BuildPreview(
        &window, window.session().prompter(), printer,
        {{MakeGameReport(GameReportKind::kPlayByPlay, game, window.leagueOptions()).printout}});
    plays->resize(900, 1000);
    // The preview must have laid out its pages before the button is used, because trigger() does
    // nothing on a disabled action.
    plays->show();
    Settle();
    // Through the window's own button, so that its page box follows.
    for (QAction* action : plays->findChildren<QAction*>()) {
        // The action is found by its visible English label; under a translated Qt nothing would
        // match and the preview would stay on its first page.
        if (action->text() == "Next page") {
            action->trigger();
        }
    }
    shooter.Shoot(*plays, "print-preview-play-by-play-page-2");
    plays->hide();
}

// The game setup on the game's stored header, the calendar it opens, the
// choosers, and the field chart of two quarters and of the indoor field.
// The report windows on the game, and the game selection in its folder with
// the game chosen.
void ShootReports(Shooter& shooter, MainWindow& window, const QString& gameFile) {
    AppSession& session = window.session();
    Game game = Game::New();
    // An unreadable game ends the function with no report pictures, and failures() does not rise,
    // since it counts failed writes only.
    if (!Load(game, gameFile.toStdString())) {
        return;
    }
    GameSummaryWindow summary(session, game, &window);
    shooter.Shoot(summary, "game-summary");
    summary.hide();
    for (const auto& [kind, name] :
         {std::pair{ScoreBoxWindow::Kind::kScoringSummary, "scoring-summary"},
          std::pair{ScoreBoxWindow::Kind::kDriveSummary, "drive-summary"}}) {
        ScoreBoxWindow box(session, game, kind, &window);
        shooter.Shoot(box, name);
        box.hide();
    }
    // The selection is the home team over this single game.
    Stat stat;
    stat.teamName = game.header.homeName;
    stat.gameFiles = {gameFile.toStdString()};
    TeamStatWindow team(session, stat, &window);
    shooter.Shoot(team, "team-statistics");
    team.hide();
    // Fills in the figures before the individual window opens on them; the team window above was
    // given the selection before this call.
    stat.Compute(session.leagueOptions());
    ShowStatsWindow individual(session, stat, &window);
    shooter.Shoot(individual, "individual-statistics");
    individual.hide();

    // absolutePath() drops the file name and resolves a relative path against the current
    // directory.
    StatFilesDialog selection(session.services(), QFileInfo(gameFile).absolutePath(), &window);
    selection.SelectAll();
    shooter.Shoot(selection, "game-selection");
    selection.hide();
}

void ShootGameSetup(Shooter& shooter, MainWindow& window, const QString& gameFile) {
    Game game = Game::New();
    Load(game, gameFile.toStdString());
    QtPrompter prompter(&window);
    // Declared ahead of the dialogs so that the prompter and the silent sound outlive them.
    NoSound silence;
    const DialogServices services{prompter, silence};

    GameEdit setup(services, game, &window);
    shooter.Shoot(setup, "game-setup");
    setup.hide();

    // A copy, so nothing done to the date in the calendar can reach the header of the game charted
    // below.
    GameDate date = game.header.gameDate;
    CalendarDialog calendar(date, 0, 3000, &window);
    shooter.Shoot(calendar, "calendar");
    calendar.hide();

    const std::string home = game.header.homeName.str();
    const std::string visitor = game.header.visitorName.str();
    PickTeam pickTeam(services, "Who Kicks Off in First Half?", home, visitor, true, &window);
    shooter.Shoot(pickTeam, "choose-a-team");
    pickTeam.hide();
    PickTeam2 pickTeam2(services, "Print the roster of which team?", home, visitor, result::kBoth,
                        &window);
    shooter.Shoot(pickTeam2, "choose-a-team-or-both");
    pickTeam2.hide();
    PickOne pickOne(services, "Print All Stats or the Stat Selected?", "All Stats",
                    "The Stat Selected", result::kFirstChoice, &window);
    shooter.Shoot(pickOne, "pick-one");
    pickOne.hide();

    // Quarters count from zero here, so index 0 is saved as quarter 1; the indoor chart repeats
    // index 1.
    const struct {
        int quarter;
        bool indoor;
        const char* name;
    } charts[] = {{0, false, "field-chart-quarter-1"},
                  {1, false, "field-chart-quarter-2"},
                  {1, true, "field-chart-indoor"}};
    for (const auto& c : charts) {
        // State and options are made afresh in each pass, so the indoor flag neither carries over
        // to another chart nor changes the window's own options.
        GameState state;
        state.quarter = c.quarter;
        LeagueOptions options = window.leagueOptions();
        options.indoorField = c.indoor;
        const FieldChart chart = DrawFieldChart(game, state, options);
        // The painter gets the whole doubled rectangle, so the chart is scaled up to fill it: a
        // 400 by 300 geometry would give an 800 by 600 image.
        QImage image(chart.geometry->width * 2, chart.geometry->height * 2, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintFieldChart(painter, QRectF(image.rect()), chart);
        // Painting has to be finished before the image is saved.
        painter.end();
        shooter.Save(image, c.name);
    }
}

}  // namespace

int TakeScreenshots(MainWindow& window, const QString& folder, const QString& teamFile,
                    const QString& gameFile) {
    Shooter shooter(folder);
    window.resize(800, 560);
    // Read before the two changes below and put back after them, so the run ends with the
    // orientation it began with.
    const int orientation = window.settings().wallpaperOrientation;
    shooter.Shoot(window, "main-window");
    window.SetOrientation(1);
    shooter.Shoot(window, "main-window-tile");
    window.SetOrientation(2);
    shooter.Shoot(window, "main-window-centre");
    window.SetOrientation(orientation);

    for (const char* name : {"File", "Statistics", "Options"}) {
        // Menus are looked up by object name: "File" finds menu_File and is saved as
        // menu-file.png. A menu that is not found is skipped without counting as a failure.
        QMenu* popup = window.menuBar()->findChild<QMenu*>(QString("menu_") + name);
        if (popup == nullptr) {
            continue;
        }
        // popup() returns at once, where exec() would wait for a choice.
        popup->popup(window.mapToGlobal(QPoint(10, 10)));
        shooter.Shoot(*popup, QString("menu-%1").arg(QString(name).toLower()));
        popup->hide();
    }

    // The dialog works on a local copy, declared first so that it outlives the dialog.
    LeagueOptions options = window.leagueOptions();
    LeagueOptionsDialog league(options, window.session().services(), &window);
    shooter.Shoot(league, "league-options");
    league.hide();

    LivePageDialog live(window.session(), &window);
    shooter.Shoot(live, "live-page-dialog");
    live.hide();

    AboutDialog about(&window);
    shooter.Shoot(about, "about");
    about.hide();

    // One help window serves both pictures, turned to another page in between; the pointer is not
    // used after close().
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
        ShootGameSetup(shooter, window, gameFile);
        ShootReports(shooter, window, gameFile);
        // The lambda sends the scoring pictures through the same Shooter, so their failed writes
        // join the same count. It captures by reference and is valid only while this function
        // runs.
        ShootScoring([&shooter](QWidget& w, const QString& name) { shooter.Shoot(w, name); },
                     window, gameFile);
    }

    // No import runs here; the three messages are fixed sample texts.
    shooter.ShootMessage(&window, QMessageBox::NoIcon, "Import Successful!",
                         "Team File successfully created", "import-successful");
    shooter.ShootMessage(&window, QMessageBox::NoIcon, "Invalid Data!",
                         "Line 4 has errors; See 'Teams and Rosters' in Help", "invalid-data");
    shooter.ShootMessage(&window, QMessageBox::NoIcon, kApplicationName,
                         "Cannot open bitmap file, logo.bmp", "cannot-open-bitmap");
    // Zero means that no attempted write failed; pictures skipped earlier are not reflected.
    return shooter.failures();
}

}  // namespace tally::app
