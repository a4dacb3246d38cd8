#include "app/print/report_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/print/job_painter.h"
#include "app/shell/file_prompts.h"
#include "core/model/game.h"

namespace tally::app {

namespace {

constexpr const char* kFailedTitle = "Print Failed";

// NAME.pdf, then NAME-2.pdf, NAME-3.pdf …, skipping names already taken.
QString NumberedPath(const QString& base, int number) {
    if (number <= 1) {
        return base;
    }
    const QFileInfo info(base);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    return info.dir().filePath(
        QString("%1-%2%3").arg(info.completeBaseName()).arg(number).arg(suffix));
}

}  // namespace

bool ReportPrinter::PrintsToPdf() const {
    return printer_.outputFormat() == QPrinter::PdfFormat ||
           QPrinterInfo::availablePrinterNames().isEmpty();
}

QString ReportPrinter::NextPdfPath(QWidget* parent) {
    // A file chosen in Printer Setup starts a new series.
    if (!printer_.outputFileName().isEmpty() && printer_.outputFileName() != lastPath_) {
        base_ = printer_.outputFileName();
        printed_ = 0;
    }
    if (base_.isEmpty()) {
        base_ = AskSaveFile(parent, "PDF Files (*.pdf)", "pdf");
        if (base_.isEmpty()) {
            return {};
        }
        printed_ = 0;
    }
    QString path = NumberedPath(base_, ++printed_);
    while (printed_ > 1 && QFileInfo::exists(path)) {
        path = NumberedPath(base_, ++printed_);
    }
    lastPath_ = path;
    return path;
}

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
