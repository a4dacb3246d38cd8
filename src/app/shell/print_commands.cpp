// The File > Print commands and Printer Setup. The printouts' handlers come
// with the printing; see command_table.h for adding one.
#include <QPrintDialog>

#include "app/shell/app_session.h"
#include "app/shell/command_table.h"

namespace tally::app {
namespace {

void PrinterSetup(AppSession& session) {
    QPrintDialog dialog(&session.printer(), &session.window());
    dialog.setWindowTitle("Printer Setup");
    dialog.exec();
}

const CommandHandlerRow kRows[] = {
    {Command::kPrinterSetup, PrinterSetup},
};

}  // namespace

std::span<const CommandHandlerRow> PrintCommandHandlers() {
    return kRows;
}

}  // namespace tally::app
