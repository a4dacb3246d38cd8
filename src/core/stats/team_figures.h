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

namespace tally {

struct TeamFigures {
    std::int32_t firstDowns = 0;
    std::int32_t firstDownsRush = 0;
    std::int32_t firstDownsPass = 0;
    std::int32_t firstDownsPenalty = 0;
    std::int32_t thirdDownMade = 0;
    std::int32_t thirdDownAttempts = 0;
    float thirdDownEfficiency = 0;
    std::int32_t fourthDownMade = 0;
    std::int32_t fourthDownAttempts = 0;
    float fourthDownEfficiency = 0;
    std::int32_t totalYards = 0;
    std::int32_t totalPlays = 0;
    float yardsPerPlay = 0;
    std::int32_t rushYards = 0;
    std::int32_t rushAttempts = 0;
    float yardsPerRush = 0;
    std::int32_t passYards = 0;
    std::int32_t passAttempts = 0;
    std::int32_t completions = 0;
    std::int32_t interceptions = 0;
    float yardsPerPass = 0;
    std::int32_t punts = 0;
    std::int32_t puntYards = 0;
    float puntAverage = 0;
    std::int32_t puntReturns = 0;
    std::int32_t puntReturnYards = 0;
    float puntReturnAverage = 0;
    std::int32_t puntsBlocked = 0;
    std::int32_t kickOffReturns = 0;
    std::int32_t kickOffReturnYards = 0;
    float kickOffReturnAverage = 0;
    std::int32_t fumbles = 0;
    std::int32_t fumblesLost = 0;
    std::int32_t turnovers = 0;
    std::int32_t penalties = 0;
    std::int32_t penaltyYards = 0;
    std::int32_t sacks = 0;      // made by this team's defence
    std::int32_t sackYards = 0;  // the yards those sacks cost the opponent
    std::int32_t touchdowns = 0;
    std::int32_t touchdownsRush = 0;
    std::int32_t touchdownsPass = 0;
    std::int32_t fieldGoalAttempts = 0;
    std::int32_t fieldGoalsMade = 0;
    std::int32_t possessionMinutes = 0;
    std::int32_t possessionSeconds = 0;  // kept below 60
    std::int32_t points = 0;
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
