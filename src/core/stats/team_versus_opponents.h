// A team's figures added up over several games, beside those of the opponents
// it met there.
#pragma once

#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/stats/game_source.h"
#include "core/stats/period.h"
#include "core/stats/stat.h"
#include "core/stats/team_figures.h"

namespace tally {

struct TeamStat {
    TeamFigures home;     // the game being added
    TeamFigures visitor;  // the game being added
    TeamFigures team;     // running total of the analysed team
    TeamFigures opponents;
};

// Over the game being recorded, for stat.teamName.
void ComputeTeamVersusOpponents(TeamStat& out, const Stat& stat, const Game& gameBeingRecorded,
                                const Period& period, const LeagueOptions& options);
// Over stat.gameFiles, one game in memory at a time; files that could not be
// read whole add nothing and are listed in the report.
GameReadReport ComputeTeamVersusOpponents(TeamStat& out, const Stat& stat, const Period& period,
                                          const LeagueOptions& options,
                                          GameReading reading = GameReading::kStatFields);

}  // namespace tally
