// File > New Game and Edit Game driven through the game setup and the file
// dialogs: a game file that cannot be written keeps the setup open with what
// was typed, so the scorer can pick another folder or try again.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/scoring/scoring_form.h"
#include "app/shell/main_window.h"
#include "core/log/journal.h"
#include "core/model/game_file.h"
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

const QString kExamples = TALLYFOLD_SOURCE_DIR "/examples/";

void Press(QWidget* dialog, const char* button) {
    ModalAnswerer::findButton(dialog, button)->click();
}

}  // namespace

class NewGameTest : public QObject {
    Q_OBJECT

  private slots:
    void aGameFileThatCannotBeWrittenKeepsTheSetupOpen() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        ScriptedPrompter prompter;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter);
        // Each button whose file dialog is cancelled, or whose file cannot be
        // written, leaves the setup as it was; the third attempt is written.
        struct Attempt {
            const char* button;
            QString file;  // empty: the file dialog is cancelled
        };
        const Attempt attempts[] = {{"ok", folder.path("no-such-folder/game.gam")},
                                    {"startGame", {}},
                                    {"ok", folder.path("game.gam")}};
        QList<bool> openAfter;
        ModalAnswerer answerer;
        // The buttons are pressed once the answer has returned, so that the
        // file dialogs they open are answered in their turn.
        answerer.then("tally::app::GameEdit", "teams, a field and three saves", [&](QWidget* w) {
            QTimer::singleShot(0, w, [&, w] {
                Press(w, "selectHome");
                Press(w, "selectVisitor");
                w->findChild<QLineEdit*>("site")->setText("Harrow Common");
                for (const Attempt& a : attempts) {
                    Press(w, a.button);
                    openAfter.append(w->isVisible());
                }
            });
        });
        answerer.acceptFileDialog(kExamples + "brenmoor-ravens.tem")
            .acceptFileDialog(kExamples + "kestrel-bay-otters.tem");
        for (const Attempt& a : attempts) {
            if (a.file.isEmpty())
                answerer.rejectDialog("QFileDialog");
            else
                answerer.acceptFileDialog(a.file);
        }
        window.RunCommand(Command::kNewGame);

        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.unexpected().isEmpty());
        QCOMPARE(openAfter, (QList<bool>{true, true, false}));
        QCOMPARE(prompter.messages().size(), 1u);
        QVERIFY(QString::fromStdString(prompter.messages()[0])
                    .startsWith("The game file could not be written: "));
        QVERIFY(window.session().game() == nullptr);  // OK does not go on to scoring

        Game saved = Game::New();
        QVERIFY(Load(saved, folder.path("game.gam").toStdString()));
        QCOMPARE(QString::fromStdString(saved.header.site.str()), QString("Harrow Common"));
        QCOMPARE(QString::fromStdString(saved.header.homeName.str()), QString("Brenmoor Ravens"));
        QCOMPARE(QString::fromStdString(saved.header.visitorName.str()),
                 QString("Kestrel Bay Otters"));
    }

    // Start Game scores the game on the file just chosen: its journal begins
    // beside that file and Save writes it, so the first play of a new game is
    // as safe from a crash as any other.
    void aNewGameIsScoredOnTheFileItWasSavedAs() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        ScriptedPrompter prompter;
        prompter.AnswerChooseTeam(TeamChoice::kCancel);  // no kick-off yet
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter);
        const QString path = folder.path("week1.gam");
        ModalAnswerer answerer;
        answerer.then("tally::app::GameEdit", "teams, then Start Game", [&](QWidget* w) {
            QTimer::singleShot(0, w, [w] {
                Press(w, "selectHome");
                Press(w, "selectVisitor");
                Press(w, "startGame");
            });
        });
        answerer.acceptFileDialog(kExamples + "brenmoor-ravens.tem")
            .acceptFileDialog(kExamples + "kestrel-bay-otters.tem")
            .acceptFileDialog(path);
        window.RunCommand(Command::kNewGame);
        QVERIFY(answerer.allAnswered());

        auto* form = window.findChild<ScoringForm*>("scoringForm");
        QVERIFY(form != nullptr);
        QCOMPARE(QString::fromStdString(window.session().game()->game.path), path);
        QVERIFY(QFile::exists(QString::fromStdString(JournalPath(path.toStdString()).string())));
        QVERIFY2(form->journalWarning()->isHidden(), qPrintable(form->journalWarning()->text()));
        window.RunCommand(Command::kSaveGame);
        QCOMPARE(form->status()->text(), QString("Saved week1.gam"));
        QVERIFY(prompter.messages().empty());
        prompter.AnswerYesNo(false, "Save changes to game?");
        form->close();
    }

    // Edit Game's OK writes the game's own file: while its folder is gone the
    // setup stays open, and OK again once it is back writes the change.
    void anEditedGameThatCannotBeWrittenKeepsTheSetupOpen() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        ScriptedPrompter prompter;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter);
        QDir(folder.path("")).mkdir("games");
        const QString path = folder.path("games/sample.gam");
        QVERIFY(QFile::copy(kExamples + "sample-game.gam", path));
        bool openAfterFailure = false;
        ModalAnswerer answerer;
        answerer.acceptFileDialog(path).then(
            "tally::app::GameEdit", "a field, OK without the folder, OK with it", [&](QWidget* w) {
                QTimer::singleShot(0, w, [&, w] {
                    w->findChild<QLineEdit*>("site")->setText("Kestrel Point");
                    QVERIFY(QDir(folder.path("")).rename("games", "away"));
                    Press(w, "ok");
                    openAfterFailure = w->isVisible();
                    QVERIFY(QDir(folder.path("")).rename("away", "games"));
                    Press(w, "ok");
                });
            });
        window.RunCommand(Command::kEditGame);

        QVERIFY(answerer.allAnswered());
        QVERIFY(openAfterFailure);
        QCOMPARE(prompter.messages().size(), 1u);
        Game saved = Game::New();
        QVERIFY(Load(saved, path.toStdString()));
        QCOMPARE(QString::fromStdString(saved.header.site.str()), QString("Kestrel Point"));
    }
};

QTEST_MAIN(NewGameTest)
#include "new_game_test.moc"
