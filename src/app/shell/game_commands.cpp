// The File > Game and Players commands: new and edited games, saving the game
// being scored, adding and modifying its players. Their handlers come with the
// game setup and the scoring form; see command_table.h for adding one.
#include <vector>

#include "app/shell/command_table.h"

namespace tally::app {
namespace {

// One row per built command, e.g. {Command::kNewGame, NewGame}.
const std::vector<CommandHandlerRow> kRows = {};

}  // namespace

std::span<const CommandHandlerRow> GameCommandHandlers() {
    return kRows;
}

}  // namespace tally::app
