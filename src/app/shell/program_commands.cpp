// Exit and the Help commands.
#include "app/session/app_session.h"
#include "app/shell/about_dialog.h"
#include "app/shell/command_table.h"
#include "app/widgets/help_window.h"

namespace tally::app {
namespace {

const CommandHandlerRow kRows[] = {
    {Command::kExit, [](AppSession& session) { session.window().close(); }},
    {Command::kHelpContents, [](AppSession& session) { OpenHelpContents(&session.window()); }},
    {Command::kAbout,
     [](AppSession& session) {
         AboutDialog about(&session.window());
         about.exec();
     }},
};

}  // namespace

std::span<const CommandHandlerRow> ProgramCommandHandlers() {
    return kRows;
}

}  // namespace tally::app
