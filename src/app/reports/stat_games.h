// The games a statistics window reports on, as its export and its printout name
// them: the game being scored, or the saved games that name the window's team.
#pragma once

#include <vector>

#include "core/stats/game_label.h"
#include "core/stats/stat.h"

namespace tally::app {

class AppSession;

// An empty `stat.gameFiles` means the game being scored (none when no game is).
std::vector<GameLabel> GamesOfStat(AppSession& session, const Stat& stat);

}  // namespace tally::app
