// The 23 team figures of one team in one game over a period, and the sums of
// them over several games.
#pragma once

#include <cstdint>
#include <span>

#include "core/model/fixed_text.h"
#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/model/play_facts.h"
#include "core/stats/period.h"
#include "core/stats/stat_rows.h"

namespace tally {

struct TeamFigures {
    SeasonSum firstDowns = 0;
    SeasonSum firstDownsRush = 0;
    SeasonSum firstDownsPass = 0;
    SeasonSum firstDownsPenalty = 0;
    SeasonSum thirdDownMade = 0;
    SeasonSum thirdDownAttempts = 0;
    float thirdDownEfficiency = 0;
    SeasonSum fourthDownMade = 0;
    SeasonSum fourthDownAttempts = 0;
    float fourthDownEfficiency = 0;
    SeasonSum totalYards = 0;
    SeasonSum totalPlays = 0;
    float yardsPerPlay = 0;
    SeasonSum rushYards = 0;
    SeasonSum rushAttempts = 0;
    float yardsPerRush = 0;
    SeasonSum passYards = 0;
    SeasonSum passAttempts = 0;
    SeasonSum completions = 0;
    SeasonSum interceptions = 0;
    float yardsPerPass = 0;
    SeasonSum punts = 0;
    SeasonSum puntYards = 0;
    float puntAverage = 0;
    SeasonSum puntReturns = 0;
    SeasonSum puntReturnYards = 0;
    float puntReturnAverage = 0;
    SeasonSum puntsBlocked = 0;
    SeasonSum kickOffReturns = 0;
    SeasonSum kickOffReturnYards = 0;
    float kickOffReturnAverage = 0;
    SeasonSum fumbles = 0;
    SeasonSum fumblesLost = 0;
    SeasonSum turnovers = 0;
    SeasonSum penalties = 0;
    SeasonSum penaltyYards = 0;
    SeasonSum sacks = 0;      // made by this team's defence
    SeasonSum sackYards = 0;  // the yards those sacks cost the opponent
    SeasonSum touchdowns = 0;
    SeasonSum touchdownsRush = 0;
    SeasonSum touchdownsPass = 0;
    SeasonSum fieldGoalAttempts = 0;
    SeasonSum fieldGoalsMade = 0;
    std::int32_t possessionMinutes = 0;
    std::int32_t possessionSeconds = 0;  // kept below 60
    SeasonSum points = 0;
    FixedText<10> possessionText{"0:00"};

    friend bool operator==(const TeamFigures&, const TeamFigures&) = default;
};

// All zero, possession "0:00".
void ClearTeamFigures(TeamFigures& figures);

// One team's figures over the period. A period without a play gives cleared
// figures; otherwise every play of the period counts, the game's last included.
TeamFigures ComputeTeamFigures(const Game& game, bool home, const Period& period,
                               const LeagueOptions& options);
// The same over the plays of a game as the statistics read them.
TeamFigures ComputeTeamFigures(std::span<const PlayFacts> plays, bool home, const Period& period,
                               const LeagueOptions& options);

// Adds one game's counts into a running total; the averages and the
// possession text of the total are left for FinishTeamFigures.
void AddTeamFigures(TeamFigures& total, const TeamFigures& figures);

// Percentages, averages and the possession text from the counts.
void FinishTeamFigures(TeamFigures& figures);

}  // namespace tally
