// The game a log's top lines set up: the game information, the two team files
// (named relative to the log's folder) and the league options in force.
#pragma once

#include <filesystem>
#include <string>

#include "core/log/log_line.h"
#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally {

// A new game with the header and both teams filled as the game setup stores
// them; for a journal, the saved game it resumes, as Edit game reads it.
// Throws LogError for a date or time out of range, a team or game file that
// cannot be read, or a game file that is not the one the journal began on.
Game SetUpLoggedGame(const ScorersLog& log, const std::filesystem::path& folder);

// The league options of the "league" line; the defaults without one.
LeagueOptions LoggedLeagueOptions(const ScorersLog& log);
// The "league" line that gives `options` back.
std::string LeagueLogLine(const LeagueOptions& options);

}  // namespace tally
