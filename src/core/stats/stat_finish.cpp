// The totals rows and the derived averages and percentages of the tables.
#include <algorithm>

#include "core/stats/stat.h"

namespace tally {

namespace {

// Computed wide and stored as a 32-bit float; left as it was (0) when the
// divisor is not positive.
void SetRatio(float& out, long double numerator, long double divisor, long double scale = 1) {
    if (divisor > 0) {
        out = static_cast<float>(numerator / divisor * scale);
    }
}

void Max(SeasonSum& total, SeasonSum value) {
    total = std::max(total, value);
}

void Accumulate(PasserRow& t, const PasserRow& r) {
    t.attempts += r.attempts;
    t.completions += r.completions;
    t.interceptions += r.interceptions;
    t.yards += r.yards;
    t.touchdowns += r.touchdowns;
    Max(t.longest, r.longest);
}
void Accumulate(RusherRow& t, const RusherRow& r) {
    t.attempts += r.attempts;
    t.yardsGained += r.yardsGained;
    t.yardsLost += r.yardsLost;
    t.netYards += r.netYards;
    Max(t.longest, r.longest);
    t.touchdowns += r.touchdowns;
}
void Accumulate(ReceiverRow& t, const ReceiverRow& r) {
    t.receptions += r.receptions;
    t.yards += r.yards;
    t.touchdowns += r.touchdowns;
    Max(t.longest, r.longest);
}
void Accumulate(PunterRow& t, const PunterRow& r) {
    t.punts += r.punts;
    t.yards += r.yards;
    t.blocked += r.blocked;
    Max(t.longest, r.longest);
    t.touchbacks += r.touchbacks;
    t.inside20 += r.inside20;
}
void Accumulate(KickerRow& t, const KickerRow& r) {
    t.fieldGoalAttempts += r.fieldGoalAttempts;
    t.fieldGoalsGood += r.fieldGoalsGood;
    t.fieldGoalsBlocked += r.fieldGoalsBlocked;
    Max(t.longestFieldGoal, r.longestFieldGoal);
    t.extraPointAttempts += r.extraPointAttempts;
    t.extraPointsGood += r.extraPointsGood;
    t.extraPointsBlocked += r.extraPointsBlocked;
}
void Accumulate(ReturnerRow& t, const ReturnerRow& r) {
    t.puntReturns += r.puntReturns;
    t.puntReturnYards += r.puntReturnYards;
    Max(t.longestPuntReturn, r.longestPuntReturn);
    t.puntReturnTouchdowns += r.puntReturnTouchdowns;
    t.kickOffReturns += r.kickOffReturns;
    t.kickOffReturnYards += r.kickOffReturnYards;
    Max(t.longestKickOffReturn, r.longestKickOffReturn);
    t.kickOffReturnTouchdowns += r.kickOffReturnTouchdowns;
}
void Accumulate(DefenderRow& t, const DefenderRow& r) {
    t.tackles += r.tackles;
    t.assists += r.assists;
    t.sacks += r.sacks;
    t.interceptions += r.interceptions;
    t.interceptionTouchdowns += r.interceptionTouchdowns;
    t.fumbleRecoveries += r.fumbleRecoveries;
    t.blockedPunts += r.blockedPunts;
    t.blockedFieldGoals += r.blockedFieldGoals;
}

void Derive(PasserRow& r, std::int32_t) {
    SetRatio(r.completionPercentage, r.completions, r.attempts, 100);
    SetRatio(r.yardsPerCompletion, r.yards, r.completions);
}
void Derive(RusherRow& r, std::int32_t) {
    r.netYards = r.yardsGained - r.yardsLost;
    SetRatio(r.average, r.netYards, r.attempts);
}
void Derive(ReceiverRow& r, std::int32_t) {
    SetRatio(r.average, r.yards, r.receptions);
}
void Derive(PunterRow& r, std::int32_t) {
    SetRatio(r.average, r.yards, r.punts);
}
void Derive(KickerRow& r, std::int32_t) {
    SetRatio(r.fieldGoalPercentage, r.fieldGoalsGood, r.fieldGoalAttempts, 100);
    SetRatio(r.extraPointPercentage, r.extraPointsGood, r.extraPointAttempts, 100);
}
void Derive(ReturnerRow& r, std::int32_t) {
    SetRatio(r.kickOffReturnAverage, r.kickOffReturnYards, r.kickOffReturns);
    SetRatio(r.puntReturnAverage, r.puntReturnYards, r.puntReturns);
}
void Derive(DefenderRow& r, std::int32_t perGameDivisor) {
    if (perGameDivisor >= 1) {
        SetRatio(r.tacklesPerGame, r.tackles, perGameDivisor);
        SetRatio(r.sacksPerGame, r.sacks, perGameDivisor);
    } else {
        // The game being recorded is one game.
        r.tacklesPerGame = static_cast<float>(r.tackles);
        r.sacksPerGame = static_cast<float>(r.sacks);
    }
}

template <class Row>
void FinishTable(StatTable<Row>& table, std::int32_t perGameDivisor) {
    if (table.count() >= 2) {
        Row total;
        total.name = kTeamTotalsName;
        total.number = Player::kDoubleZero;
        for (const Row& row : table.rows()) {
            Accumulate(total, row);
        }
        table.Append(total);
    }
    for (Row& row : table.allRows()) {
        Derive(row, perGameDivisor);
    }
}

}  // namespace

void Stat::Finish(std::int32_t perGameDivisor) {
    FinishTable(passers_, perGameDivisor);
    FinishTable(rushers_, perGameDivisor);
    FinishTable(receivers_, perGameDivisor);
    FinishTable(punters_, perGameDivisor);
    FinishTable(kickers_, perGameDivisor);
    FinishTable(returners_, perGameDivisor);
    FinishTable(defenders_, perGameDivisor);
}

}  // namespace tally
