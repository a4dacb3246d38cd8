// The game a command over one game works on: the one being scored, or a game
// file the scorer chooses now.
#pragma once

#include <optional>

#include "core/model/game.h"

namespace tally::app {

class AppSession;

// The game being scored, or the game file chosen now, read into `read`. Null
// after Cancel, or after "Can't load game !" for a file that cannot be read
// whole (a damaged file's rosters may be cut short).
const Game* ScoredOrChosenGame(AppSession& session, std::optional<Game>& read);

}  // namespace tally::app
