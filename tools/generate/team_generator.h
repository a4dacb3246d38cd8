// Generated teams for a season: the import text a scorer could have typed,
// read with the program's own team import, then the four starters named.
#pragma once

#include <string>

#include "core/model/team_import.h"
#include "tools/generate/prng.h"

namespace tally {

// The import text of team number `index` (names are unique by index) with a
// full roster of about fifty players, each name unique within the team.
std::string GenerateTeamText(int index, Prng& random);

// ImportTeamText of that text with the starters named: the first quarterback,
// kicker and punter of the roster text, the kicker also kicking field goals.
// Not ok only if the import refuses the text, which would be a generator bug.
TeamImportResult GenerateTeam(int index, Prng& random);

}  // namespace tally
