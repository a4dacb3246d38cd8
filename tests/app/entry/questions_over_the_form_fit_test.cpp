// The program as a scorer meets it on each screen, with Qt's own message
// boxes: the scoring form opened on the sample game, "Delete Play?" asked over
// the form, a rush entered in its dialog clear of the scoreboard's down,
// distance and ball on, and "Did Play Result in First Down" asked over the
// rush dialog; after each question the window that asked is active again.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/entry/rush_dialog.h"
#include "app/scoring/scoring_form.h"
#include "app/shell/main_window.h"
#include "app/widgets/player_picker_widget.h"
#include "shell/shell_fixture.h"
#include "support/examples.h"
#include "support/modal_answerer.h"
#include "support/window_fit.h"

using namespace tally;
using namespace tally::app;
using tally::testing::CopyOfSampleGame;
using tally::testing::ModalAnswerer;
using tally::testing::ProgramFolder;
using tally::testing::RecordingOutput;

namespace {

// The window a question stood over.
QString OwnerOf(QWidget* modal) {
    // The parent may be a widget inside a window, so window() climbs to the top-level one, whose
    // object name the test compares.
    QWidget* owner = modal->parentWidget() != nullptr ? modal->parentWidget()->window() : nullptr;
    // A modal without a parent gives "(none)", which shows up plainly in a failed comparison.
    return owner != nullptr ? owner->objectName() : QString("(none)");
}

}  // namespace

class QuestionsOverTheFormFitTest : public QObject {
    Q_OBJECT

  private slots:
    // Each step queues its answers first and then gives the command, because the command does not
    // return until its modal windows are closed. What the answers note is compared afterwards,
    // since a failed check inside a lambda would leave only the lambda.
    void questionsStandOverTheWindowThatAsksThem() {
        ProgramFolder folder;
        // Declared before the window, so it outlives the output object that the window owns and
        // that holds its address.
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        window.show();
        {
            ModalAnswerer answerer;
            answerer.acceptFileDialog(CopyOfSampleGame(folder.path("sample.gam")))
                .pressButton("tally::app::GameEdit", "startGame");
            window.RunCommand(Command::kEditGame);
            // Fails if a queued dialog never came up, which would otherwise pass unnoticed.
            QVERIFY(answerer.allAnswered());
        }
        auto* form = window.findChild<ScoringForm*>("scoringForm");
        QVERIFY(form != nullptr && QTest::qWaitForWindowExposed(form));
        // The form has to be active before the first question, or its being active afterwards
        // would prove nothing.
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));

        QString deleteOwner;
        {
            auto* plays = form->findChild<QComboBox*>("playList");
            plays->setCurrentIndex(plays->count() - 1);
            ModalAnswerer answerer;
            answerer.then("Delete Play?", "note the owner, No", [&](QWidget* modal) {
                // Noted before the click, while the box is still there to ask for its parent.
                deleteOwner = OwnerOf(modal);
                qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
            });
            form->findChild<QPushButton*>("deletePlay")->click();
            QVERIFY(answerer.allAnswered());
        }
        QCOMPARE(deleteOwner, QString("scoringForm"));
        // Activation comes back through the event loop after the box closes, so the check is
        // retried for a while instead of made once.
        QTRY_VERIFY(QApplication::activeWindow() == form);

        const Scorebook& book = window.session().game()->book;
        // Read before the rush changes the state. Gaining exactly this distance brings up the
        // first down question: with 7 to go, 7 yards are typed.
        const QString toGo = QString::number(book.state.toGo);
        QString firstDownOwner;
        QStringList covered;
        QStringList fit;
        {
            ModalAnswerer answerer;
            answerer
                .then("tally::app::RushDialog", "a rush for the distance",
                      [&](QWidget* modal) {
                          auto* rush = qobject_cast<RushDialog*>(modal);
                          fit = tally::testing::FitProblems(*rush);
                          for (const char* part : {"down", "to-go", "ball-on", "quarter"}) {
                              auto* display = form->findChild<QWidget*>(part);
                              // Both rectangles must be in screen coordinates: mapToGlobal
                              // converts the display's corner, and frameGeometry of a window is
                              // already global and takes in its title bar.
                              const QRect at(display->mapToGlobal(QPoint(0, 0)), display->size());
                              if (rush->frameGeometry().intersects(at))
                                  covered << part;
                          }
                          rush->rusher()->list()->setCurrentIndex(0);
                          // Setting the index does not emit activated, so the choice is signalled
                          // as if the scorer had made it.
                          emit rush->rusher()->list()->activated(0);
                          rush->yardsMade()->setText(toGo);
                          // OK once this answer is done, so that the question it asks is seen.
                          QTimer::singleShot(0, rush, [rush] {
                              QTest::keyClick(rush->yardsMade(), Qt::Key_Return);
                          });
                      })
                .then("First Down?", "note the owner, Yes", [&](QWidget* modal) {
                    firstDownOwner = OwnerOf(modal);
                    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
                });
            // Returns once the rush dialog and its question are both closed, so the values noted
            // by the two answers are complete below.
            form->findChild<QPushButton*>("rush")->click();
            QVERIFY(answerer.allAnswered());
        }
        QVERIFY2(fit.isEmpty(), qPrintable(fit.join('\n')));
        QVERIFY2(covered.isEmpty(), qPrintable("the rush dialog covers " + covered.join(", ")));
        // The question belongs to the dialog in front, not to the form behind it.
        QCOMPARE(firstDownOwner, QString("rushDialog"));
        QTRY_VERIFY(QApplication::activeWindow() == form);
    }
};

QTEST_MAIN(QuestionsOverTheFormFitTest)
#include "questions_over_the_form_fit_test.moc"
