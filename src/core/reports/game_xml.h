// The game as the XML game file statistics offices exchange (root `fbgame`):
// venue, officials and rules, each team's line score, totals and players'
// lines, the scoring and drive summaries and the plays. Every figure is the
// one the program's own reports show; docs/xml-game-file.md lists what is
// written and what is left out.
#pragma once

#include <string>

#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally {

std::string GameXml(const Game& game, const LeagueOptions& options);

}  // namespace tally
