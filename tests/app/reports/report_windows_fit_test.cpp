// The report windows and the statistics file chooser fit each screen, on the
// sample game: the two figure panels, the scoring and drive summaries, the
// individual statistics and the game list of a season folder.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "app/reports/game_summary_window.h"
#include "app/reports/score_box_window.h"
#include "app/reports/show_stats_window.h"
#include "app/reports/stat_files_dialog.h"
#include "app/reports/team_stat_window.h"
#include "app/shell/main_window.h"
#include "core/model/game_file.h"
#include "engine_fakes.h"
#include "scripted_prompter.h"
#include "shell/scripted_program.h"
#include "support/examples.h"
#include "support/window_fit.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ExamplePath;
using tally::testing::ProgramFolder;

namespace {

// Shows the report windows and the statistics file chooser one at a time and checks that the
// contents of each fit. Session runs a scripted program over its own folder and hands out the
// AppSession that the windows are built with. The first test loads the sample game, opens it in
// the session and computes the home team's figures before building a window. Each window then
// lives in a block or loop pass of its own, so it is destroyed before the next is shown. The
// second test needs no session, only a folder of game files to list.
struct Session {
    ProgramFolder folder;
    tally::testing::ScriptedProgram program{folder};
    AppSession& session() { return program.window.session(); }
};

}  // namespace

class ReportWindowsFitTest : public QObject {
    Q_OBJECT
  private slots:
    void reportWindowsFit() {
        Session s;
        Game game = Game::New();
        QVERIFY(Load(game, ExamplePath("sample-game.gam").toStdString()).ok());
        s.session().OpenGame(game);
        Stat stat;
        // Compute is given no team, so the name has to be in the Stat before the call.
        stat.teamName.Set(game.header.homeName.view());
        stat.Compute(game, s.session().leagueOptions());
        {
            GameSummaryWindow window(s.session(), game);
            QVERIFY(tally::testing::ShowForFit(window));
            QVERIFY_FITS(window);
        }
        {
            TeamStatWindow window(s.session(), stat);
            QVERIFY(tally::testing::ShowForFit(window));
            QVERIFY_FITS(window);
        }
        for (auto kind :
             {ScoreBoxWindow::Kind::kScoringSummary, ScoreBoxWindow::Kind::kDriveSummary}) {
            ScoreBoxWindow window(s.session(), game, kind);
            QVERIFY(tally::testing::ShowForFit(window));
            QVERIFY_FITS(window);
        }
        {
            ShowStatsWindow window(s.session(), stat);
            QVERIFY(tally::testing::ShowForFit(window));
            QVERIFY_FITS(window);
        }
    }

    void statisticsFileChooserFits() {
        QTemporaryDir season;
        // Copies of one game under three names give the chooser several rows to lay out.
        for (const char* name : {"week1.gam", "week2.gam", "week3.gam"}) {
            QVERIFY(
                QFile::copy(ExamplePath("sample-game.gam"), QDir(season.path()).filePath(name)));
        }
        tally::testing::ScriptedPrompter prompter;
        tally::testing::RecordingSound sound;
        StatFilesDialog dialog({prompter, sound}, season.path());
        QVERIFY(tally::testing::ShowForFit(dialog));
        QVERIFY_FITS(dialog);
    }
};

QTEST_MAIN(ReportWindowsFitTest)
#include "report_windows_fit_test.moc"
