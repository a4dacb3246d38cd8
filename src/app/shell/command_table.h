// The command table: every command of the program with its place in the main
// menu, its caption, the rule that enables it and what carries it out. The
// menu is built from it and each popup's items are enabled by it when the
// popup opens; a command without a handler is not built yet and stays disabled.
//
// Adding a command is one table row and one handler, both in the file of its
// subject (team_commands.cpp, game_commands.cpp, report_commands.cpp,
// print_commands.cpp, options_commands.cpp, program_commands.cpp):
//
//     void GameSummary(AppSession& session) { ... }      // the handler
//     const CommandHandlerRow kRows[] = {
//         {Command::kGameSummary, GameSummary},          // the row
//     };
//
// The menu's layout (path, caption, enabling rule, check mark) is the menu
// table's in command_table.cpp; a command that is not in the menu yet gets its
// row there as well.
#pragma once

#include <optional>
#include <span>

#include "app/session/command.h"

class QString;

namespace tally::app {

class AppSession;

// Whether a command may run (or is checked) in the session's present state.
using SessionRule = bool (*)(const AppSession&);
using CommandHandler = void (*)(AppSession&);

namespace enable {
bool Always(const AppSession&);
bool Idle(const AppSession&);        // no game in progress
bool InProgress(const AppSession&);  // a game in progress
}  // namespace enable

// A subject file's part of the table.
struct CommandHandlerRow {
    Command command;
    CommandHandler handler;
};

std::span<const CommandHandlerRow> TeamCommandHandlers();
std::span<const CommandHandlerRow> GameCommandHandlers();
// At start-up: a game whose scoring a crash ended, with actions in its journal,
// is offered for recovery as Edit game offers it.
void OfferRecoveryAtStart(AppSession& session);
// At start-up, after that: a file named on the command line opens as Edit team
// opens a team file or as Edit game opens a game, by what it holds (by its
// name, ".tem" or any other, when it holds neither), unless a recovered game
// is being scored already.
void OpenFileAtStart(AppSession& session, const QString& path);
std::span<const CommandHandlerRow> ReportCommandHandlers();
std::span<const CommandHandlerRow> PrintCommandHandlers();
std::span<const CommandHandlerRow> OptionsCommandHandlers();
std::span<const CommandHandlerRow> ProgramCommandHandlers();

// One row of the whole table.
struct CommandRow {
    Command command;
    const char* path;     // popups from the menu bar down, separated by '|'; null: not in the menu
    const char* caption;  // with its '&' mnemonic; null in the menu: a separator
    SessionRule enabled;
    SessionRule checked;     // null: the item carries no check mark
    CommandHandler handler;  // null: not built yet
};

// Every row, menu items in menu order (separators included), then the commands
// outside the menu.
std::span<const CommandRow> CommandTable();
// The row of `command` (never a separator).
const CommandRow* FindCommand(Command command);
// Whether the command exists and its rule allows it now.
bool CommandEnabled(const CommandRow& row, const AppSession& session);

}  // namespace tally::app
