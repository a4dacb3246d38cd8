#include "app/session/shared_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/session/file_prompts.h"

namespace tally::app {

namespace {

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
        base_ = AskSaveFile(parent, "PDF Files (*.pdf)", "pdf", places_);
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

}  // namespace tally::app
