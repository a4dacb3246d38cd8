#include "app/print/session_printing.h"

#include "app/session/app_session.h"

namespace tally::app {

namespace {

QWidget* Owner(AppSession& session, QWidget* parent) {
    return parent != nullptr ? parent : &session.window();
}

}  // namespace

PrintOutcome PrintReport(AppSession& session, const PrintJob& job, QWidget* parent) {
    return PrintReport(Owner(session, parent), session.prompter(), session.reportPrinter(), job);
}

void PreviewReport(AppSession& session, const PrintJob& job, QWidget* parent) {
    PreviewReport(Owner(session, parent), session.prompter(), session.reportPrinter(), job);
}

PrintOutcome RunPrintJob(AppSession& session, const PrintJob& job, PrintMode mode,
                         QWidget* parent) {
    if (mode == PrintMode::kPreview) {
        PreviewReport(session, job, parent);
        return PrintOutcome::kPrinted;
    }
    return PrintReport(session, job, parent);
}

}  // namespace tally::app
