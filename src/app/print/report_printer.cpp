#include "app/print/report_printer.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/print/job_painter.h"
#include "core/model/game.h"

namespace tally::app {

namespace {

constexpr const char* kFailedTitle = "Print Failed";

}  // namespace

PrintOutcome PrintReport(QWidget* parent, Prompter& prompter, ReportPrinter& printer,
                         const PrintJob& job) {
    QPrinter& qprinter = printer.printer();
    const bool toPdf = printer.PrintsToPdf();
    if (toPdf) {
        const QString path = printer.NextPdfPath(parent);
        if (path.isEmpty()) {
            return PrintOutcome::kCancelled;
        }
        qprinter.setOutputFormat(QPrinter::PdfFormat);
        qprinter.setOutputFileName(path);
    } else if (!qprinter.isValid()) {
        prompter.ShowMessage("No printer is set up. Choose one with File > Printer Setup.",
                             kFailedTitle, MessageIcon::kWarning);
        return PrintOutcome::kFailed;
    }
    QString error;
    if (!PrintJobNow(qprinter, job, Today(), error)) {
        prompter.ShowMessage(error.toStdString(), kFailedTitle, MessageIcon::kWarning);
        return PrintOutcome::kFailed;
    }
    if (toPdf) {
        prompter.ShowMessage(
            QString("The report was printed to %1").arg(qprinter.outputFileName()).toStdString(),
            "Printed to PDF", MessageIcon::kInformation);
    }
    return PrintOutcome::kPrinted;
}

std::unique_ptr<QPrintPreviewDialog> BuildPreview(QWidget* parent, Prompter& prompter,
                                                  QPrinter& printer, PrintJob job) {
    auto preview = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    preview->setWindowTitle("Print Preview");
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
                     [&prompter, job = std::move(job)](QPrinter* target) {
                         QPainter painter(target);
                         QString error;
                         if (!painter.isActive()) {
                             error = "The preview could not be drawn.";
                         }
                         if (!error.isEmpty() || !PaintJob(painter, *target, job, Today(), error)) {
                             prompter.ShowMessage(error.toStdString(), kFailedTitle,
                                                  MessageIcon::kWarning);
                         }
                     });
    return preview;
}

void PreviewReport(QWidget* parent, Prompter& prompter, ReportPrinter& printer,
                   const PrintJob& job) {
    BuildPreview(parent, prompter, printer.printer(), job)->exec();
}

}  // namespace tally::app
