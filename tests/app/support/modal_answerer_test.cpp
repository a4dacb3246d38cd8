// The modal answerer must answer nested modal flows in order and report strays.
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>

#include "support/modal_answerer.h"

using tally::testing::ModalAnswerer;

class ModalAnswererTest : public QObject {
    Q_OBJECT
  private slots:
    void answersMessageBoxesInOrderAndRecordsThem() {
        ModalAnswerer answerer;
        answerer.pressMessageBoxButton(QMessageBox::No).pressMessageBoxButton(QMessageBox::Yes);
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
        answerer.acceptFileDialog("/tmp/chosen.tem").pressButton("Cancel");
        const QString name = QFileDialog::getSaveFileName(
            nullptr, "Save", "", "Team Files (*.tem)", nullptr, QFileDialog::DontUseNativeDialog);
        QCOMPARE(name, QString("/tmp/chosen.tem"));
        QMessageBox box(QMessageBox::Warning, "Title", "Text",
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.exec(), int(QMessageBox::Cancel));
        QVERIFY(answerer.unexpected().isEmpty());
    }

    void closesAndReportsAModalNobodyExpected() {
        ModalAnswerer answerer;
        QMessageBox::information(nullptr, "Stray", "Nobody asked for me");
        QCOMPARE(answerer.unexpected().size(), 1);
        QCOMPARE(answerer.unexpected()[0].text, QString("Nobody asked for me"));
    }
};

QTEST_MAIN(ModalAnswererTest)
#include "modal_answerer_test.moc"
