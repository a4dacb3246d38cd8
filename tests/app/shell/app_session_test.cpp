// The program's session: the printer made on first use, the game being scored
// opened and closed with notice, and the statistics windows the scoring form
// closes and refreshes through its two commands.
#include <QDialog>
#include <QSignalSpy>
#include <QTest>

#include "app/shell/main_window.h"
#include "shell_fixture.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ProgramFolder;
using tally::testing::RecordingOutput;

class AppSessionTest : public QObject {
    Q_OBJECT
  private slots:
    void thePrinterIsMadeOnlyWhenFirstUsed() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        QVERIFY(!window.session().hasPrinter());
        QPrinter& printer = window.session().printer();
        QVERIFY(window.session().hasPrinter());
        QCOMPARE(&window.session().printer(), &printer);
    }

    void theScoredGameOpensAndClosesWithNotice() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        AppSession& session = window.session();
        QSignalSpy opened(&session, &AppSession::gameOpenedOrClosed);
        QSignalSpy changed(&session, &AppSession::gameChanged);
        window.leagueOptions().indoorField = true;
        Game game;
        game.header.homeName.Set("Ravens");
        game.path = "/games/week1.gam";
        ScoredGame& scored = session.OpenGame(game);
        QVERIFY(session.gameInProgress());
        QCOMPARE(&scored.book.game(), &scored.game);
        QCOMPARE(scored.book.halfLength(), 25);  // the league options of the moment
        QCOMPARE(scored.game.path, std::string("/games/week1.gam"));
        session.NotifyGameChanged();
        session.CloseGame();
        session.CloseGame();  // nothing open: no notice
        QVERIFY(!session.gameInProgress());
        QCOMPARE(opened.count(), 2);
        QCOMPARE(changed.count(), 1);
    }

    void theScoringFormsCommandsCloseAndRefreshTheStatisticsWindows() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        AppSession& session = window.session();
        QSignalSpy refresh(&session, &AppSession::statisticsRefresh);
        auto* statistics = new QDialog(&window);
        auto* summary = new QDialog(&window);
        session.AddReportWindow(statistics, true);
        session.AddReportWindow(summary, false);
        statistics->show();
        summary->show();
        QVERIFY(session.statisticsWindowOpen());

        session.RunCommand(Command::kRefreshStatisticsWindows);
        QCOMPARE(refresh.count(), 0);  // no game in progress, nothing to recompute
        session.OpenGame(Game{});
        session.RunCommand(Command::kRefreshStatisticsWindows);
        QCOMPARE(refresh.count(), 1);

        session.RunCommand(Command::kCloseStatisticsWindows);
        QVERIFY(!statistics->isVisible());
        QCOMPARE(statistics->result(), 1);
        QVERIFY(summary->isVisible());  // not a statistics window
        QVERIFY(!session.statisticsWindowOpen());
        delete statistics;  // a window gone is simply no longer open
        QCOMPARE(session.reportWindows(), QList<QWidget*>{summary});
    }
};

QTEST_MAIN(AppSessionTest)
#include "app_session_test.moc"
