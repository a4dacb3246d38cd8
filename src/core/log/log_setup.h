// The game a log's top lines set up: the game information, the two team files
// (named relative to the log's folder) and the league options in force.
#pragma once

#include <filesystem>

#include "core/log/log_line.h"
#include "core/model/game.h"
#include "core/settings/league_options.h"

namespace tally {

// A new game with the header and both teams filled as the game setup stores
// them. Throws LogError for a date or time out of range or a team file that
// cannot be read.
Game SetUpLoggedGame(const ScorersLog& log, const std::filesystem::path& folder);

// The league options of the "league" line; the defaults without one.
LeagueOptions LoggedLeagueOptions(const ScorersLog& log);

}  // namespace tally
