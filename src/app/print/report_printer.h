// Printing a job on the shared printer, and previewing it.
//
// PrintReport prints at once on the shared printer, without a print dialog.
// On a machine with no printer installed (or when Printer Setup chose PDF
// output) it prints to a PDF file instead: the first print asks for the file
// name, later prints go beside it as NAME-2.pdf, NAME-3.pdf … so that no print
// replaces an earlier one, and each says where it went. Every failure is
// shown through the prompter; nothing fails silently.
//
// The session-level forms in session_printing.h are what commands and
// windows call; these take the pieces, for tests and for the screenshots.
#pragma once

#include <QString>
#include <memory>

#include "app/print/print_job.h"
#include "app/session/shared_printer.h"
#include "core/engine/prompter.h"

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace tally::app {

enum class PrintOutcome { kPrinted, kCancelled, kFailed };

// Prints `job` (see the head of this file); `parent` owns the file dialog.
PrintOutcome PrintReport(QWidget* parent, Prompter& prompter, ReportPrinter& printer,
                         const PrintJob& job);

// Shows the job's pages in a print preview window over the shared printer.
void PreviewReport(QWidget* parent, Prompter& prompter, ReportPrinter& printer,
                   const PrintJob& job);
// The preview window, not yet shown; `prompter` outlives it.
std::unique_ptr<QPrintPreviewDialog> BuildPreview(QWidget* parent, Prompter& prompter,
                                                  QPrinter& printer, PrintJob job);

}  // namespace tally::app
