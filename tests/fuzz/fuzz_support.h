// What several fuzz targets run over one game: every report and export the
// program makes of it, text and HTML, for every period and both teams.
#pragma once

#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally::fuzz {

void RunEveryReport(const Game& game, const LeagueOptions& options);

}  // namespace tally::fuzz
