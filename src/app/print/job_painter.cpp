/*
 * PrintJobNow opens and closes the painter on the printer, and in between PaintJob lays out each
 * printout and hands its pages one at a time to PaintPage. Layout and drawing share one
 * QtTextMeasure, so the text is drawn with the fonts it was measured in. A failure comes back as
 * false with a sentence in `error` that ends by naming the target through Where.
 */
#include "app/print/job_painter.h"

#include <QPainter>
#include <QPrinter>

#include "app/print/qt_text_measure.h"

namespace tally::app {

namespace {

void PaintPage(QPainter& painter, const PrintedPage& page, const QtTextMeasure& measure) {
    for (const TextRun& run : page.runs) {
        painter.setFont(measure.font(run.font));
        // Runs give the top of their line; Qt draws on the baseline.
        painter.drawText(QPointF(run.x, run.y + measure.Ascent(run.font)), PrintText(run.text));
    }
}

QString Where(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat
               ? QString("the file %1").arg(printer.outputFileName())
               : QString("the printer %1").arg(printer.printerName());
}

}  // namespace

bool PaintJob(QPainter& painter, QPrinter& printer, const PrintJob& job, const GameDate& today,
              QString& error) {
    // The painter's origin is the page rectangle's top left corner.
    const QRectF rect = printer.pageRect(QPrinter::DevicePixel);
    const PageFrame frame{rect.width(), rect.height(), today};
    const QtTextMeasure measure(printer, frame.width);
    // Declared outside both loops because a begun printer already stands on its first page: two
    // printouts of 2 and 1 pages ask for a new page twice, not once.
    bool first = true;
    for (const Printout& printout : job.printouts) {
        for (const PrintedPage& page : LayOutPages(printout, frame, measure)) {
            if (!first && !printer.newPage()) {
                error = QString("A new page could not be started on %1.").arg(Where(printer));
                return false;
            }
            first = false;
            PaintPage(painter, page, measure);
        }
    }
    return true;
}

bool PrintJobNow(QPrinter& printer, const PrintJob& job, const GameDate& today, QString& error) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = QString("Printing could not start on %1.").arg(Where(printer));
        return false;
    }
    const bool painted = PaintJob(painter, printer, job, today, error);
    // The painter is ended even when painting failed, but a failing end() is reported only after
    // good painting, so the error PaintJob set is kept.
    if (!painter.end() && painted) {
        error = QString("The pages could not be finished on %1.").arg(Where(printer));
        return false;
    }
    if (painted && printer.printerState() == QPrinter::Error) {
        error = QString("The printing failed on %1.").arg(Where(printer));
        return false;
    }
    return painted;
}

}  // namespace tally::app
