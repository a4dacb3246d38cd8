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

// Name and number as the player's first slot of the computation held them.
struct StatRowHead {
    NameText name;
    std::int32_t number = Player::kDoubleZero;
};

struct PasserRow : StatRowHead {
    std::int32_t attempts = 0;
    std::int32_t completions = 0;
    std::int32_t interceptions = 0;
    std::int32_t yards = 0;
    std::int32_t touchdowns = 0;
    std::int32_t longest = 0;
    float completionPercentage = 0;
    float yardsPerCompletion = 0;
};

struct RusherRow : StatRowHead {
    std::int32_t attempts = 0;
    std::int32_t yardsGained = 0;
    std::int32_t yardsLost = 0;
    std::int32_t netYards = 0;
    std::int32_t longest = 0;
    std::int32_t touchdowns = 0;
    float average = 0;
};

struct ReceiverRow : StatRowHead {
    std::int32_t receptions = 0;
    std::int32_t yards = 0;
    std::int32_t touchdowns = 0;
    std::int32_t longest = 0;
    float average = 0;
};

struct PunterRow : StatRowHead {
    std::int32_t punts = 0;
    std::int32_t yards = 0;
    std::int32_t blocked = 0;
    std::int32_t longest = 0;
    std::int32_t touchbacks = 0;
    std::int32_t inside20 = 0;
    float average = 0;
};

struct KickerRow : StatRowHead {
    std::int32_t fieldGoalAttempts = 0;
    std::int32_t fieldGoalsGood = 0;
    std::int32_t fieldGoalsBlocked = 0;
    std::int32_t longestFieldGoal = 0;
    std::int32_t extraPointAttempts = 0;
    std::int32_t extraPointsGood = 0;
    std::int32_t extraPointsBlocked = 0;
    float fieldGoalPercentage = 0;
    float extraPointPercentage = 0;
};

struct ReturnerRow : StatRowHead {
    std::int32_t puntReturns = 0;
    std::int32_t puntReturnYards = 0;
    std::int32_t longestPuntReturn = 0;
    std::int32_t puntReturnTouchdowns = 0;
    std::int32_t kickOffReturns = 0;
    std::int32_t kickOffReturnYards = 0;
    std::int32_t longestKickOffReturn = 0;
    std::int32_t kickOffReturnTouchdowns = 0;
    float puntReturnAverage = 0;
    float kickOffReturnAverage = 0;
};

struct DefenderRow : StatRowHead {
    std::int32_t tackles = 0;
    std::int32_t assists = 0;
    std::int32_t sacks = 0;
    std::int32_t interceptions = 0;
    std::int32_t interceptionTouchdowns = 0;
    std::int32_t fumbleRecoveries = 0;
    std::int32_t blockedPunts = 0;  // no play names who blocked a punt: stays 0
    std::int32_t blockedFieldGoals = 0;
    float tacklesPerGame = 0;
    float sacksPerGame = 0;
};

}  // namespace tally
