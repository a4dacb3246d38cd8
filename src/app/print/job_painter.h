// Paints a print job on a printer: lays each printout out for the printer's
// page and draws its text runs, a new sheet for every page after the first.
#pragma once

#include <QString>

#include "app/print/print_job.h"
#include "core/model/game_header.h"

class QPainter;
class QPrinter;

namespace tally::app {

// On a painter already begun on `printer`; false, with `error` set, when the
// printer refuses a new page.
bool PaintJob(QPainter& painter, QPrinter& printer, const PrintJob& job, const GameDate& today,
              QString& error);

// Begins, paints and ends. The error names what failed: the printer could
// not start (a PDF file that cannot be written among the causes), a page, or
// the end of the job.
bool PrintJobNow(QPrinter& printer, const PrintJob& job, const GameDate& today, QString& error);

}  // namespace tally::app
