// The individual statistics of every team in a set of saved games, each game
// read once for both of its teams, for the league leaders.
//
// A team's per-game figures are over the games that team played, not over
// every file of the set (which would divide a team's tackles by games of
// other teams).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/model/league_options.h"
#include "core/stats/game_label.h"
#include "core/stats/game_source.h"
#include "core/stats/stat.h"

namespace tally {

struct TeamSeason {
    Stat stat;  // teamName is the team
    std::int32_t games = 0;
};

struct SeasonStats {
    std::vector<TeamSeason> teams;  // in the order the teams first appear
    std::vector<GameLabel> games;   // every game read, in file order
    GameReadReport report;
};

// `jobs` threads read the files ahead, as ForEachGameFile does: the same figures.
SeasonStats ComputeSeasonStats(PathSpan paths, const LeagueOptions& options, unsigned jobs = 1);

}  // namespace tally
