// The modal answerer answers nested modal flows in order, checks that each
// answer meets the window it expects, and fails the test on strays and on
// answers left over.
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>

#include "support/modal_answerer.h"

using tally::testing::ModalAnswerer;

namespace {

// Collects the answerer's failures instead of failing this test.
struct Failures {
    std::vector<std::string> messages;
    // The sink holds a pointer to this object, so a test declares it outside the block in which
    // the answerer lives and dies.
    ModalAnswerer::FailureSink sink() {
        return [this](const std::string& m) { messages.push_back(m); };
    }
};

}  // namespace

class ModalAnswererTest : public QObject {
    Q_OBJECT
  private slots:
    void answersMessageBoxesInOrderAndRecordsThem() {
        ModalAnswerer answerer;
        // The first answer matches by window title, the second by class name, as the second box is
        // titled "Second?".
        answerer.pressMessageBoxButton("First?", QMessageBox::No)
            .pressMessageBoxButton("QMessageBox", QMessageBox::Yes);
        // question() blocks in its own event loop, where the answerer's timer keeps ticking; the
        // call returns once the queued button is pressed.
        const auto first = QMessageBox::question(nullptr, "First?", "Is it the first?");
        const auto second = QMessageBox::question(nullptr, "Second?", "Is it the second?");
        QCOMPARE(first, QMessageBox::No);
        QCOMPARE(second, QMessageBox::Yes);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.seen().size(), 2);
        QCOMPARE(answerer.seen()[0].title, QString("First?"));
        QCOMPARE(answerer.seen()[1].text, QString("Is it the second?"));
    }

    void answersFileDialogsAndButtonsByCaption() {
        ModalAnswerer answerer;
        answerer.acceptFileDialog("/tmp/chosen.tem").pressButton("Title", "Cancel");
        // DontUseNativeDialog gives a Qt widget, which activeModalWidget() can find. A save dialog
        // also takes a name that does not exist yet.
        const QString name = QFileDialog::getSaveFileName(
            nullptr, "Save", "", "Team Files (*.tem)", nullptr, QFileDialog::DontUseNativeDialog);
        QCOMPARE(name, QString("/tmp/chosen.tem"));
        QMessageBox box(QMessageBox::Warning, "Title", "Text",
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.exec(), int(QMessageBox::Cancel));
        QVERIFY(answerer.unexpected().isEmpty());
    }

    void failsOnAModalNobodyExpected() {
        Failures failures;
        {
            ModalAnswerer answerer(failures.sink());
            QMessageBox::information(nullptr, "Stray", "Nobody asked for me");
            QCOMPARE(answerer.unexpected().size(), 1);
            QCOMPARE(answerer.unexpected()[0].text, QString("Nobody asked for me"));
        }
        // Counted after the answerer is gone, so the one message also shows that its destructor
        // added none.
        QCOMPARE(failures.messages.size(), 1u);
        QVERIFY(QString::fromStdString(failures.messages[0]).contains("Stray"));
    }

    void failsOnAWindowOtherThanTheAnswerExpects() {
        Failures failures;
        {
            ModalAnswerer answerer(failures.sink());
            answerer.pressMessageBoxButton("Duplicate Player", QMessageBox::Yes);
            // Closed without the answer: Yes is not pressed.
            QVERIFY(QMessageBox::question(nullptr, "First Down?",
                                          "Did Play Result in First Down") != QMessageBox::Yes);
            // seen() records only windows that matched their answer; this one goes to
            // unexpected().
            QVERIFY(answerer.seen().isEmpty());
        }
        // One message, not two: the mismatched answer was taken off the queue, so the destructor
        // does not also call it never used.
        QCOMPARE(failures.messages.size(), 1u);
        QVERIFY(QString::fromStdString(failures.messages[0]).contains("Duplicate Player"));
    }

    void failsOnAnswersLeftOver() {
        Failures failures;
        {
            ModalAnswerer answerer(failures.sink());
            // No window opens in this test; the failure comes from the destructor at the end of
            // the block, hence the check after it.
            answerer.acceptFileDialog("/tmp/never.tem");
        }
        QCOMPARE(failures.messages.size(), 1u);
        QVERIFY(QString::fromStdString(failures.messages[0]).contains("never used"));
    }
};

QTEST_MAIN(ModalAnswererTest)
#include "modal_answerer_test.moc"
