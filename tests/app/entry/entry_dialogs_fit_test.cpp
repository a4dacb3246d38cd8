// Every entry and edit dialog fits each screen, on the sample game's teams:
// its frame within the available geometry, no controls overlapping, no
// caption cut short.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "app/entry/entry_dialog.h"
#include "entry_dialog_cases.h"
#include "support/window_fit.h"

namespace tally::app {
namespace {

using namespace testing_cases;

class EntryDialogsFitTest : public QObject {
    Q_OBJECT

  private slots:
    void everyDialogFits() {
        QStringList problems;  // of every dialog, not only the first that does not fit
        for (const DialogCase& c : EntryAndEditDialogs()) {
            Fixture f;
            std::unique_ptr<QDialog> dialog = c.make(f);
            dialog->show();
            QVERIFY2(QTest::qWaitForWindowExposed(dialog.get()), c.name);
            problems << testing::FitProblems(*dialog);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    // Over a scoring form filling the screen, its scoreboard along the top
    // quarter, each entry dialog opens below the scoreboard, on the screen.
    void entryDialogsOpenClearOfTheScoreboard() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget form(nullptr, Qt::Window);
        form.setGeometry(screen);
        auto* board = new QLabel("Scoreboard", &form);
        board->setObjectName("homeName");
        board->setGeometry(0, 0, screen.width(), screen.height() / 4);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect scoreboard(board->mapToGlobal(QPoint(0, 0)), board->size());
        for (const DialogCase& c : EntryAndEditDialogs()) {
            Fixture f;
            std::unique_ptr<QDialog> dialog = c.make(f);
            if (qobject_cast<EntryDialog*>(dialog.get()) == nullptr)
                continue;  // the corrections are not placed
            dialog->setParent(&form, dialog->windowFlags());
            dialog->show();
            QVERIFY2(QTest::qWaitForWindowExposed(dialog.get()), c.name);
            QVERIFY_FITS(*dialog);
            QVERIFY2(!dialog->frameGeometry().intersects(scoreboard),
                     qPrintable(QString("%1 at %2,%3 covers the scoreboard")
                                    .arg(c.name)
                                    .arg(dialog->frameGeometry().x())
                                    .arg(dialog->frameGeometry().y())));
        }
    }
};

}  // namespace
}  // namespace tally::app

QTEST_MAIN(tally::app::EntryDialogsFitTest)
#include "entry_dialogs_fit_test.moc"
