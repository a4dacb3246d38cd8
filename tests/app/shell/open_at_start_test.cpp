// A file named on the command line (a double click on it in a file manager)
// opens as Edit game or Edit team would open it.
#include <QLineEdit>
#include <QTest>

#include "app/shell/command_table.h"
#include "app/shell/main_window.h"
#include "scripted_prompter.h"
#include "shell_fixture.h"
#include "support/modal_answerer.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ModalAnswerer;
using tally::testing::ProgramFolder;
using tally::testing::RecordingOutput;
using tally::testing::ScriptedPrompter;

namespace {

const QDir kExamples(QDir(TALLYFOLD_SOURCE_DIR).filePath("examples"));

// Queues "the dialog `expected` opens": the text of its edit `edit` goes into
// `shown` (null when it has none), and Cancel closes it.
void ExpectDialog(ModalAnswerer& answerer, const QString& expected, const QString& edit,
                  QString& shown) {
    answerer.then(expected, "read " + edit + ", then cancel", [edit, &shown](QWidget* dialog) {
        const auto* field = dialog->findChild<QLineEdit*>(edit);
        shown = field != nullptr ? field->text() : QString();
        ModalAnswerer::findButton(dialog, "Cancel")->click();
    });
}

}  // namespace

class OpenAtStartTest : public QObject {
    Q_OBJECT
  private slots:
    void theFileOpensInTheDialogOfItsKind_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("named");  // as the command line names it
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::newRow("game") << "sample-game.gam"
                              << "week1.gam"
                              << "tally::app::GameEdit"
                              << "site"
                              << "Harrow Common";
        QTest::newRow("game in capitals") << "sample-game.gam"
                                          << "WEEK1.GAM"
                                          << "tally::app::GameEdit"
                                          << "site"
                                          << "Harrow Common";
        QTest::newRow("team") << "brenmoor-ravens.tem"
                              << "ravens.tem"
                              << "tally::app::TeamEdit"
                              << "name"
                              << "Brenmoor Ravens";
        // What the file holds decides, whatever its name says.
        QTest::newRow("team named as a game") << "brenmoor-ravens.tem"
                                              << "ravens.gam"
                                              << "tally::app::TeamEdit"
                                              << "name"
                                              << "Brenmoor Ravens";
        QTest::newRow("team in capitals") << "brenmoor-ravens.tem"
                                          << "RAVENS.TEM"
                                          << "tally::app::TeamEdit"
                                          << "name"
                                          << "Brenmoor Ravens";
    }
    void theFileOpensInTheDialogOfItsKind() {
        QFETCH(QString, example);
        QFETCH(QString, named);
        QFETCH(QString, dialog);
        QFETCH(QString, edit);
        QFETCH(QString, text);
        ProgramFolder folder;
        QVERIFY(QFile::copy(kExamples.filePath(example), folder.path(named)));
        QVector<qsizetype> played;
        ScriptedPrompter prompter;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter);
        ModalAnswerer answerer;
        QString shown;
        ExpectDialog(answerer, dialog, edit, shown);
        OpenFileAtStart(window.session(), folder.path(named));
        QVERIFY(answerer.allAnswered());
        QCOMPARE(shown, text);
        QVERIFY(answerer.unexpected().isEmpty());
        QVERIFY(prompter.messages().empty());
    }

    // A missing or damaged game says so as Edit game does, then the setup opens.
    void aGameThatCannotBeReadIsSaidSo() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        ScriptedPrompter prompter;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter);
        ModalAnswerer answerer;
        answerer.rejectDialog("tally::app::GameEdit");
        OpenFileAtStart(window.session(), folder.path("missing.gam"));
        QVERIFY(answerer.allAnswered());
        QCOMPARE(prompter.messages(), std::vector<std::string>{"Can't load game !"});
    }

    // A game recovered at start-up is being scored: a second game does not
    // open over it (New and Edit game wait until it is closed).
    void noGameOpensOverARecoveredOne() {
        ProgramFolder folder;
        QVERIFY(QFile::copy(kExamples.filePath("sample-game.gam"), folder.path("week1.gam")));
        QVector<qsizetype> played;
        ScriptedPrompter prompter;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter);
        window.session().OpenGame(Game{});
        ModalAnswerer answerer;
        OpenFileAtStart(window.session(), folder.path("week1.gam"));
        QVERIFY(answerer.unexpected().isEmpty());
        QVERIFY(answerer.seen().isEmpty());
    }
};

QTEST_MAIN(OpenAtStartTest)
#include "open_at_start_test.moc"
