// The Statistics commands and the two the scoring form sends about the open
// statistics windows. The report windows' own handlers come with those
// windows; see command_table.h for adding one.
#include "app/shell/app_session.h"
#include "app/shell/command_table.h"

namespace tally::app {
namespace {

const CommandHandlerRow kRows[] = {
    {Command::kCloseStatisticsWindows,
     [](AppSession& session) { session.CloseStatisticsWindows(); }},
    {Command::kRefreshStatisticsWindows,
     [](AppSession& session) { session.RefreshStatisticsWindows(); }},
};

}  // namespace

std::span<const CommandHandlerRow> ReportCommandHandlers() {
    return kRows;
}

}  // namespace tally::app
