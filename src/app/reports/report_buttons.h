// What every report window shares: its row of OK, Print, printer setup and
// Export, and the work behind Setup and Export.
#pragma once

#include <QString>

#include "core/reports/export_command.h"

class QBoxLayout;
class QPushButton;
class QWidget;

namespace tally::app {

class AppSession;
class KitDialog;

struct ReportButtons {
    QPushButton* ok;
    QPushButton* print;
    QPushButton* setup;
    QPushButton* exportButton;
};

// Adds the four buttons to `layout`, and after them the status line that says
// what Export wrote; OK closes the window with result 1.
// The window connects Print and Export to its own printout and writer.
ReportButtons AddReportButtons(KitDialog& window, QBoxLayout& layout,
                               const QString& setupCaption = "&Setup");

// The shared printer's setup, over `parent`.
void SetUpPrinter(QWidget* parent, AppSession& session);

// Asks for the file (every export file type offered), starting in the folder
// the last export went to, then writes it; the questions and a failure are told
// through the session's prompter, what was written in `parent`'s status line.
void ExportReport(QWidget* parent, AppSession& session, const ReportExport& report,
                  ExportQuestions questions = ExportQuestions::kReport);

}  // namespace tally::app
