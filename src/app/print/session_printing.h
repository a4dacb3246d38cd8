// The entry point every print command calls: the File > Print and File > Print
// Preview items, the scoring form's right-click print items and the report
// windows' Print buttons build a PrintJob from the printout builders of
// core/print/printouts.h and hand it here, for example
//
//     PrintReport(session, {{GameSummaryPrintout(game, session.leagueOptions())}});
//
// Printing goes at once to the session's shared printer, without a print
// dialog; on a machine without a printer it writes a PDF file (the first
// print asks for its name) and says where it went. Failures are shown through
// the session's prompter. See report_printer.h for the rules.
#pragma once

#include "app/print/print_job.h"
#include "app/print/report_printer.h"

class QWidget;

namespace tally::app {

class AppSession;

enum class PrintMode { kPrint, kPreview };

// `parent` owns the dialogs; the main window when null.
PrintOutcome PrintReport(AppSession& session, const PrintJob& job, QWidget* parent = nullptr);
void PreviewReport(AppSession& session, const PrintJob& job, QWidget* parent = nullptr);
// One or the other; a preview counts as printed.
PrintOutcome RunPrintJob(AppSession& session, const PrintJob& job, PrintMode mode,
                         QWidget* parent = nullptr);

}  // namespace tally::app
