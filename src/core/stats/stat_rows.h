// The player rows of the seven individual statistics tables. Counters are
// whole numbers, averages and percentages 32-bit floats left at 0 when their
// divisor is not positive.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/fixed_text.h"
#include "core/model/player.h"

namespace tally {

inline constexpr std::string_view kTeamTotalsName = "TEAM TOTALS";

// A counter summed over games: 64 bits, as a season of long games passes
// 2^31 yards; `long long`, so that its formats read "%lld" on every platform.
using SeasonSum = long long;

// Name and number as the player's first slot of the computation held them.
struct StatRowHead {
    NameText name;
    std::int32_t number = Player::kDoubleZero;
};

struct PasserRow : StatRowHead {
    SeasonSum attempts = 0;
    SeasonSum completions = 0;
    SeasonSum interceptions = 0;
    SeasonSum yards = 0;
    SeasonSum touchdowns = 0;
    SeasonSum longest = 0;
    float completionPercentage = 0;
    float yardsPerCompletion = 0;
};

struct RusherRow : StatRowHead {
    SeasonSum attempts = 0;
    SeasonSum yardsGained = 0;
    SeasonSum yardsLost = 0;
    SeasonSum netYards = 0;
    SeasonSum longest = 0;
    SeasonSum touchdowns = 0;
    float average = 0;
};

struct ReceiverRow : StatRowHead {
    SeasonSum receptions = 0;
    SeasonSum yards = 0;
    SeasonSum touchdowns = 0;
    SeasonSum longest = 0;
    float average = 0;
};

struct PunterRow : StatRowHead {
    SeasonSum punts = 0;
    SeasonSum yards = 0;
    SeasonSum blocked = 0;
    SeasonSum longest = 0;
    SeasonSum touchbacks = 0;
    SeasonSum inside20 = 0;
    float average = 0;
};

struct KickerRow : StatRowHead {
    SeasonSum fieldGoalAttempts = 0;
    SeasonSum fieldGoalsGood = 0;
    SeasonSum fieldGoalsBlocked = 0;
    SeasonSum longestFieldGoal = 0;
    SeasonSum extraPointAttempts = 0;
    SeasonSum extraPointsGood = 0;
    SeasonSum extraPointsBlocked = 0;
    float fieldGoalPercentage = 0;
    float extraPointPercentage = 0;
};

struct ReturnerRow : StatRowHead {
    SeasonSum puntReturns = 0;
    SeasonSum puntReturnYards = 0;
    SeasonSum longestPuntReturn = 0;
    SeasonSum puntReturnTouchdowns = 0;
    SeasonSum kickOffReturns = 0;
    SeasonSum kickOffReturnYards = 0;
    SeasonSum longestKickOffReturn = 0;
    SeasonSum kickOffReturnTouchdowns = 0;
    float puntReturnAverage = 0;
    float kickOffReturnAverage = 0;
};

struct DefenderRow : StatRowHead {
    SeasonSum tackles = 0;
    SeasonSum assists = 0;
    SeasonSum sacks = 0;
    SeasonSum interceptions = 0;
    SeasonSum interceptionTouchdowns = 0;
    SeasonSum fumbleRecoveries = 0;
    SeasonSum blockedPunts = 0;  // no play names who blocked a punt: stays 0
    SeasonSum blockedFieldGoals = 0;
    float tacklesPerGame = 0;
    float sacksPerGame = 0;
};

}  // namespace tally
