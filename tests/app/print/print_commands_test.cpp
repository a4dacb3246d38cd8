// The File > Print and File > Print Preview commands on the game being scored:
// each prints its report into the PDF file asked for, or previews it.
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTest>

#include "app/shell/main_window.h"
#include "core/model/game_file.h"
#include "shell/shell_fixture.h"
#include "support/examples.h"
#include "support/modal_answerer.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ModalAnswerer;
using tally::testing::ProgramFolder;
using tally::testing::RecordingOutput;
using tally::testing::SampleGame;

namespace {

QString PdfText(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

}  // namespace

class PrintCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void printsTheGameBeingScored_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<bool>("cue");
        QTest::newRow("game summary") << int(Command::kPrintGameSummary) << "Game Summary"
                                      << "Points Scored 18 19" << false;
        QTest::newRow("scoring summary") << int(Command::kPrintScoringSummary) << "Scoring Summary"
                                         << "Brenmoor Ravens: 5 Plays, 69 Yards" << false;
        QTest::newRow("drive summary") << int(Command::kPrintDriveSummary) << "Drive Summary"
                                       << "Brenmoor Ravens: 6 Plays, 43 Yards" << false;
        QTest::newRow("play by play")
            << int(Command::kPrintPlayByPlay)
            << "Play By Play, Brenmoor Ravens vs Kestrel Bay Otters, 10/3/2026"
            << "1st Q, V, Oskar Fitch kicks off to the 3" << true;
    }
    void printsTheGameBeingScored() {
        QFETCH(int, command);
        QFETCH(QString, title);
        QFETCH(QString, firstLine);
        QFETCH(bool, cue);
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        window.FinishStartUp();
        // PDF output whether or not this machine has a printer.
        window.session().printer().setOutputFormat(QPrinter::PdfFormat);
        window.session().OpenGame(SampleGame());
        const qsizetype cuesBefore = played.size();

        const QString pdf = folder.path("report.pdf");
        ModalAnswerer answerer;
        answerer.acceptFileDialog(pdf).pressMessageBoxButton("Printed to PDF", QMessageBox::Ok);
        window.RunCommand(Command(command));
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.seen().last().text, "The report was printed to " + pdf);
        const QString text = PdfText(pdf);
        QVERIFY2(text.startsWith("Page 1 " + title), qPrintable(text.left(120)));
        QVERIFY2(text.contains(firstLine), qPrintable(text.left(400)));
        QCOMPARE(played.size() - cuesBefore, cue ? 1 : 0);
    }

    void previewsShowTheSamePages_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("pages");
        QTest::newRow("game summary") << int(Command::kPreviewGameSummary) << 1;
        QTest::newRow("scoring summary") << int(Command::kPreviewScoringSummary) << 1;
        QTest::newRow("drive summary") << int(Command::kPreviewDriveSummary) << 1;
        QTest::newRow("play by play") << int(Command::kPreviewPlayByPlay) << 2;
    }
    void previewsShowTheSamePages() {
        QFETCH(int, command);
        QFETCH(int, pages);
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        window.session().OpenGame(SampleGame());
        int shown = 0;
        ModalAnswerer answerer;
        answerer.then("Print Preview", "count the pages and close", [&](QWidget* preview) {
            QPrintPreviewWidget* view = preview->findChild<QPrintPreviewWidget*>();
            shown = view ? view->pageCount() : -1;
            preview->close();
        });
        window.RunCommand(Command(command));
        QVERIFY(answerer.allAnswered());
        QCOMPARE(shown, pages);
    }

    void rostersAndStartersOfAGameFile_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("shows");
        QTest::newRow("roster") << int(Command::kPrintRoster) << "Which Roster?" << 1
                                << "Roster for Brenmoor Ravens vs Kestrel Bay Otters, 10/3/2026";
        QTest::newRow("starters") << int(Command::kPrintStarters) << "Which Team?" << 1
                                  << "No starters named";
    }
    void rostersAndStartersOfAGameFile() {
        QFETCH(int, command);
        QFETCH(QString, question);
        QFETCH(int, pages);
        QFETCH(QString, shows);
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        window.session().printer().setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = folder.path("teams.pdf");
        QString asked;
        ModalAnswerer answerer;
        answerer.acceptFileDialog(QDir(TALLYFOLD_SOURCE_DIR).filePath("examples/sample-game.gam"))
            .then("Choose A Team", "read the question and take Both",
                  [&](QWidget* chooser) {
                      for (const QLabel* label : chooser->findChildren<QLabel*>()) {
                          asked += label->text();
                      }
                      ModalAnswerer::findButton(chooser, "OK")->click();
                  })
            .acceptFileDialog(pdf)
            .pressMessageBoxButton("Printed to PDF", QMessageBox::Ok);
        window.RunCommand(Command(command));
        QVERIFY(answerer.allAnswered());
        QVERIFY2(asked.contains(question), qPrintable(asked));
        const QString text = PdfText(pdf);
        QCOMPARE(text.count("Page 1 "), pages);
        QVERIFY2(text.contains(shows), qPrintable(text.left(300)));
        QVERIFY(text.contains("Brenmoor Ravens Kestrel Bay Otters"));
    }

    // Printing a roster saves the game being scored first; a save that fails
    // says why, as every other save does, and the roster is still offered.
    void aRosterWhoseSaveFailsSaysWhy() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        Game game = SampleGame();
        game.path = folder.path("no-such-folder/game.gam").toStdString();
        window.session().OpenGame(std::move(game));
        ModalAnswerer answerer;
        answerer.pressMessageBoxButton("Save Game", QMessageBox::Ok)
            .then("Choose A Team", "cancel",
                  [](QWidget* chooser) { ModalAnswerer::findButton(chooser, "Cancel")->click(); });
        window.RunCommand(Command::kPrintRoster);
        QVERIFY(answerer.allAnswered());
        const QString said = answerer.seen().first().text;
        QVERIFY2(said.startsWith("The game file could not be written: "), qPrintable(said));
    }

    void cancellingTheGameFilePrintsNothing() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        ModalAnswerer answerer;
        answerer.rejectDialog("QFileDialog");
        window.RunCommand(Command::kPrintRoster);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.seen().size(), 1);
    }

    void aDamagedGameFileIsReportedAndNotPrinted() {
        ProgramFolder folder;
        folder.write("short.gam", QByteArray(100, '\0'));
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        ModalAnswerer answerer;
        answerer.acceptFileDialog(folder.path("short.gam"))
            .pressMessageBoxButton("File corrupt ?", QMessageBox::Ok);
        window.RunCommand(Command::kPrintStarters);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.seen().last().text, QString("Can't load game !"));
    }

    void withoutAGameNothingIsPrinted() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        ModalAnswerer answerer;
        window.session().RunCommand(Command::kPrintGameSummary);
        QTest::qWait(50);
        QVERIFY(answerer.unexpected().isEmpty());
        QVERIFY(answerer.seen().isEmpty());
    }
};

QTEST_MAIN(PrintCommandsTest)
#include "print_commands_test.moc"
