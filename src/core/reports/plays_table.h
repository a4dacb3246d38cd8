// Every recorded play of a game as one row of decoded fields, for a data user's
// spreadsheet, R or pandas: the game, the situation, what happened, each player
// slot's number and name, and the score.
#pragma once

#include <string>
#include <vector>

#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/reports/report_table.h"

namespace tally {

// The column names, the same for every game.
const std::vector<std::string>& PlayColumns();

// One row per play, in play order. Spots are yards from the offense's own
// goal line; downs and quarters are counted from 1; an empty player slot has
// neither number nor name, and uniform number 00 is written "00".
std::vector<std::vector<ReportValue>> PlayRows(const Game& game, const LeagueOptions& options);

}  // namespace tally
