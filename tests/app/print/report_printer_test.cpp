// Printing from a window: the PDF file asked for once, later prints beside it,
// every failure shown to the scorer, and the preview over the same pages.
#include "app/print/report_printer.h"

#include <QDir>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "core/model/game_file.h"
#include "scripted_prompter.h"
#include "support/modal_answerer.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ModalAnswerer;
using tally::testing::ScriptedPrompter;
using Asked = ScriptedPrompter::Asked;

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

        ScriptedPrompter prompter;
        ModalAnswerer answerer;
        answerer.acceptFileDialog(chosen);
        QCOMPARE(PrintReport(nullptr, prompter, reports, PlayByPlayJob()), PrintOutcome::kPrinted);
        QCOMPARE(PrintReport(nullptr, prompter, reports, PlayByPlayJob()), PrintOutcome::kPrinted);
        QVERIFY(answerer.allAnswered());
        const auto said = [](const QString& path) {
            return Asked{ScriptedPrompter::Kind::kMessage,
                         ("The report was printed to " + path).toStdString(), "Printed to PDF",
                         std::nullopt, MessageIcon::kInformation};
        };
        QCOMPARE(prompter.asked(),
                 (std::vector<Asked>{said(chosen), said(dir.filePath("game-3.pdf"))}));
        QVERIFY(IsPdf(chosen));
        QVERIFY(IsPdf(dir.filePath("game-3.pdf")));
        QCOMPARE(QFileInfo(dir.filePath("game-2.pdf")).size(), 0);
    }

    void cancellingTheFileNamePrintsNothing() {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        ReportPrinter reports(printer);
        ScriptedPrompter prompter;
        ModalAnswerer answerer;
        answerer.rejectDialog("QFileDialog");
        QCOMPARE(PrintReport(nullptr, prompter, reports, PlayByPlayJob()),
                 PrintOutcome::kCancelled);
        QVERIFY(answerer.allAnswered());
        QVERIFY(prompter.asked().empty());
    }

    void aPdfThatCannotBeWrittenIsReported() {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName("/nonexistent-folder/report.pdf");  // chosen in Printer Setup
        ReportPrinter reports(printer);
        ScriptedPrompter prompter;
        QCOMPARE(PrintReport(nullptr, prompter, reports, PlayByPlayJob()), PrintOutcome::kFailed);
        QCOMPARE(prompter.asked(),
                 (std::vector<Asked>{
                     {ScriptedPrompter::Kind::kMessage,
                      "Printing could not start on the file /nonexistent-folder/report.pdf.",
                      "Print Failed", std::nullopt, MessageIcon::kWarning}}));
    }

    void previewShowsTheSamePages() {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        ReportPrinter reports(printer);
        ScriptedPrompter prompter;
        int pages = 0;
        ModalAnswerer answerer;
        answerer.then("Print Preview", "count the pages and close", [&](QWidget* preview) {
            QPrintPreviewWidget* view = preview->findChild<QPrintPreviewWidget*>();
            pages = view ? view->pageCount() : -1;
            preview->close();
        });
        PreviewReport(nullptr, prompter, reports, PlayByPlayJob());
        QVERIFY(answerer.allAnswered());
        QCOMPARE(pages, 2);
        QVERIFY(prompter.asked().empty());
    }
};

QTEST_MAIN(ReportPrinterTest)
#include "report_printer_test.moc"
