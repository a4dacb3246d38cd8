// The scoring form fits each screen as File > Game > Edit and Start Game open
// it on the sample game: all of it on the screen, nothing overlapping or cut
// short; and it opens again where the scorer last left it, in place and size,
// though never off the screen.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "core/settings/remembered_places.h"
#include "shell/scripted_program.h"
#include "support/examples.h"
#include "support/window_fit.h"

using namespace tally;
using namespace tally::app;
using tally::testing::CopyOfSampleGame;
using tally::testing::ProgramFolder;

namespace {

// The program with its main window shown, as the form's place is worked out
// from the main window's frame.
struct Program : tally::testing::ScriptedProgram {
    explicit Program(const ProgramFolder& folder) : ScriptedProgram(folder) { window.show(); }
};

}  // namespace

class ScoringFormFitTest : public QObject {
    Q_OBJECT

  private slots:
    void opensWholeOnTheScreen() {
        ProgramFolder folder;
        Program program(folder);
        ScoringForm* form = program.StartGame(CopyOfSampleGame(folder.path("sample.gam")));
        QVERIFY(form != nullptr);
        QVERIFY_FITS(*form);
        // The empty quick-entry line hints the verbs in two lines beside it.
        form->quickEntry()->setFocus();
        QVERIFY(form->status()->text().startsWith("r rush, pa pass"));
        QVERIFY_FITS(*form);
        QVERIFY(program.prompter.asked().empty());
    }

    void opensWhereItWasLeftButNeverOffTheScreen() {
        ProgramFolder folder;
        const QString game = CopyOfSampleGame(folder.path("sample.gam"));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect left;
        {
            Program program(folder);
            ScoringForm* form = program.StartGame(game);
            QVERIFY(form != nullptr);
            // Moved and made smaller by the scorer, then closed with the game.
            const QSize size = form->size() - QSize(40, 30);
            form->setGeometry(QRect(screen.topLeft() + QPoint(30, 20), size));
            QTRY_COMPARE(form->geometry().size(), size);
            left = form->geometry();
            program.prompter.AnswerYesNoCancel(Answer::kNo);  // save before closing? no
            QVERIFY(form->Quit());
            QVERIFY(program.window.close());
        }
        {
            Program program(folder);
            ScoringForm* form = program.StartGame(game);
            QVERIFY(form != nullptr);
            QCOMPARE(form->geometry(), left);
            QVERIFY_FITS(*form);
            program.prompter.AnswerYesNo(false);
            QVERIFY(form->close());
            QVERIFY(program.window.close());
        }
        // A place from a larger screen is brought onto this one.
        RememberedPlaces places;
        const QString file = folder.path(kPlacesFileName);
        QVERIFY(ReadPlacesFile(file.toStdString(), places));
        places.scoringForm = WindowRect{screen.right() - 100, screen.bottom() - 50,
                                        screen.right() + 2000, screen.bottom() + 1500};
        QVERIFY(WritePlacesFile(file.toStdString(), places).ok());
        Program program(folder);
        ScoringForm* form = program.StartGame(game);
        QVERIFY(form != nullptr);
        QVERIFY_FITS(*form);
    }
};

QTEST_MAIN(ScoringFormFitTest)
#include "scoring_form_fit_test.moc"
