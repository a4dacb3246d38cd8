// Printing from a window: the PDF file asked for once, later prints beside it,
// every failure in a message box, and the preview over the same pages.
#include "app/print/report_printer.h"

#include <QDir>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "core/model/game_file.h"
#include "support/modal_answerer.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ModalAnswerer;

namespace {

PrintJob PlayByPlayJob() {
    Game game = Game::New();
    Load(game, QDir(TALLYFOLD_SOURCE_DIR).filePath("examples/sample-game.gam").toStdString());
    return {{PlayByPlayPrintoutOf(game, LeagueOptions{})}};
}

bool IsPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

}  // namespace

class ReportPrinterTest : public QObject {
    Q_OBJECT
  private slots:
    void asksForThePdfOnceAndNeverOverwritesAnEarlierPrint() {
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);  // as on a machine without a printer
        ReportPrinter reports(printer);
        const QString chosen = dir.filePath("game.pdf");
        QFile taken(dir.filePath("game-2.pdf"));  // a name already taken is skipped
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();

        ModalAnswerer answerer;
        answerer.acceptFileDialog(chosen)
            .pressMessageBoxButton("Printed to PDF", QMessageBox::Ok)
            .pressMessageBoxButton("Printed to PDF", QMessageBox::Ok);
        QCOMPARE(PrintReport(nullptr, reports, PlayByPlayJob()), PrintOutcome::kPrinted);
        QCOMPARE(PrintReport(nullptr, reports, PlayByPlayJob()), PrintOutcome::kPrinted);
        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.unexpected().isEmpty());
        QCOMPARE(answerer.seen()[1].title, QString("Printed to PDF"));
        QCOMPARE(answerer.seen()[1].text, "The report was printed to " + chosen);
        QCOMPARE(answerer.seen()[2].text,
                 "The report was printed to " + dir.filePath("game-3.pdf"));
        QVERIFY(IsPdf(chosen));
        QVERIFY(IsPdf(dir.filePath("game-3.pdf")));
        QCOMPARE(QFileInfo(dir.filePath("game-2.pdf")).size(), 0);
    }

    void cancellingTheFileNamePrintsNothing() {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        ReportPrinter reports(printer);
        ModalAnswerer answerer;
        answerer.rejectDialog("QFileDialog");
        QCOMPARE(PrintReport(nullptr, reports, PlayByPlayJob()), PrintOutcome::kCancelled);
        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.unexpected().isEmpty());
    }

    void aPdfThatCannotBeWrittenIsReported() {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName("/nonexistent-folder/report.pdf");  // chosen in Printer Setup
        ReportPrinter reports(printer);
        ModalAnswerer answerer;
        answerer.pressMessageBoxButton("Print Failed", QMessageBox::Ok);
        QCOMPARE(PrintReport(nullptr, reports, PlayByPlayJob()), PrintOutcome::kFailed);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.seen()[0].title, QString("Print Failed"));
        QCOMPARE(answerer.seen()[0].text,
                 QString("Printing could not start on the file /nonexistent-folder/report.pdf."));
    }

    void previewShowsTheSamePages() {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        ReportPrinter reports(printer);
        int pages = 0;
        ModalAnswerer answerer;
        answerer.then("Print Preview", "count the pages and close", [&](QWidget* preview) {
            QPrintPreviewWidget* view = preview->findChild<QPrintPreviewWidget*>();
            pages = view ? view->pageCount() : -1;
            preview->close();
        });
        PreviewReport(nullptr, reports, PlayByPlayJob());
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.seen()[0].title, QString("Print Preview"));
        QCOMPARE(pages, 2);
    }
};

QTEST_MAIN(ReportPrinterTest)
#include "report_printer_test.moc"
