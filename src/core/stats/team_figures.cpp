#include "core/stats/team_figures.h"

#include <algorithm>

#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"
#include "core/model/format.h"
#include "core/model/scoring_rule.h"
#include "core/stats/clock_time.h"
#include "core/stats/game_source.h"
#include "core/stats/kick_plays.h"

namespace tally {

namespace {

void CountFumble(TeamFigures& f, const PlayFacts& play) {
    if (play.fumbleType == fumble_type::kRetained) {
        f.fumbles += 1;
    } else if (play.fumbleType == fumble_type::kLost) {
        f.fumbles += 1;
        f.fumblesLost += 1;
    }
    if (play.turnoverType != turnover_type::kNone) {
        f.turnovers += 1;
    }
}

// A sack by the rule set's statistics: college and high-school figures charge
// its loss to rushing, professional ones subtract it from passing without a
// pass attempt. Classic counts a pass attempt of no yards, as it always has.
void CountSack(TeamFigures& f, int loss, RuleSet rules) {
    f.totalPlays += 1;
    f.totalYards += loss;
    if (SacksAreRushes(rules)) {
        f.rushAttempts += 1;
        f.rushYards += loss;
    } else {
        f.passYards += loss;
    }
}

void CountOwnPlay(TeamFigures& f, const PlayFacts& play, const LeagueOptions& options) {
    const std::int32_t type = play.playType;
    if (play.firstDownType != first_down_type::kNone) {
        f.firstDowns += 1;
        if (type == play_type::kRush) {
            f.firstDownsRush += 1;
        } else if (type == play_type::kPass) {
            f.firstDownsPass += 1;
        } else {
            f.firstDownsPenalty += 1;
        }
    }
    if (type == play_type::kRush || type == play_type::kPass) {
        const bool converted = play.firstDownType != first_down_type::kNone;
        if (play.downBefore == 2) {
            f.thirdDownAttempts += 1;
            f.thirdDownMade += converted ? 1 : 0;
        } else if (play.downBefore == 3) {
            f.fourthDownAttempts += 1;
            f.fourthDownMade += converted ? 1 : 0;
        }
    }
    const bool touchdown = play.scoreType == score_type::kTouchdown;
    switch (type) {
        case play_type::kRush: {
            const int gain = NetGain(play, options);
            f.totalPlays += 1;
            f.rushAttempts += 1;
            f.totalYards += gain;
            f.rushYards += gain;
            if (touchdown) {
                f.touchdowns += 1;
                f.touchdownsRush += 1;
            }
            break;
        }
        case play_type::kPass:
            if (play.passResult == pass_result::kSack && options.ruleSet != RuleSet::kClassic) {
                CountSack(f, NetGain(play, options), options.ruleSet);
                break;
            }
            f.totalPlays += 1;
            f.passAttempts += 1;
            if (play.passResult == pass_result::kCompletion) {
                const int gain = NetGain(play, options);
                f.completions += 1;
                f.passYards += gain;
                f.totalYards += gain;
                if (touchdown) {
                    f.touchdowns += 1;
                    f.touchdownsPass += 1;
                }
            } else if (play.passResult == pass_result::kInterception) {
                f.interceptions += 1;
            }
            break;
        case play_type::kPunt:
            f.punts += 1;
            if (play.kickResult == kick_result::kBlockedPunt) {
                f.puntsBlocked += 1;
            } else {
                f.puntYards += KickDistance(play, options);
            }
            break;
        case play_type::kOffensivePenalty:
            f.penalties += 1;
            f.penaltyYards -= NetGain(play, options);
            break;
        case play_type::kFieldGoal:
            f.fieldGoalAttempts += 1;
            if (play.kickResult == kick_result::kGood) {
                f.fieldGoalsMade += 1;
            }
            break;
        default:
            break;
    }
    if (!ReceivingSideFumbles(type)) {
        CountFumble(f, play);
    }
}

void CountOpponentPlay(TeamFigures& f, const PlayFacts& play, const LeagueOptions& options) {
    const std::int32_t type = play.playType;
    if (play.kickResult == kick_result::kRunback) {
        if (type == play_type::kPunt) {
            f.puntReturns += 1;
            f.puntReturnYards += ReturnYards(play, options);
        } else if (type == play_type::kKickOff) {
            f.kickOffReturns += 1;
            f.kickOffReturnYards += ReturnYards(play, options);
        }
    }
    if (play.scoreType == score_type::kTouchdownOnRunback ||
        play.scoreType == score_type::kDefensiveTouchdown) {
        f.touchdowns += 1;
    }
    if (type == play_type::kDefensivePenalty) {
        f.penalties += 1;
        f.penaltyYards += NetGain(play, options);
    }
    if (play.passResult == pass_result::kSack) {
        f.sacks += 1;
        f.sackYards -= NetGain(play, options);
    }
    if (ReceivingSideFumbles(type)) {
        CountFumble(f, play);
    }
}

// Time of possession over plays start..boundary: the team's time runs from the
// clock of the play before it gained the ball to the clock of the play before
// it lost it, and to the end of a quarter it held the ball into.
ClockTime Possession(std::span<const PlayFacts> plays, std::uint8_t team, std::size_t start,
                     std::size_t boundary, const Period& period, const LeagueOptions& options) {
    ClockTime mark = HeldClock(QuarterStartMinutes(period.first, options), 0);
    ClockTime possession;
    for (std::size_t i = std::max<std::size_t>(start, 1); i <= boundary; ++i) {
        const PlayFacts& prev = plays[i - 1];
        const PlayFacts& cur = plays[i];
        if (cur.homeHasBall != prev.homeHasBall) {
            const ClockTime prevMark = RegulationMark(prev, options);
            if (prev.homeHasBall == team) {
                possession = Add(possession, Subtract(mark, prevMark));
            }
            mark = prevMark;
        }
        if (cur.homeHasBall == team && (i == boundary || cur.quarter > prev.quarter)) {
            const ClockTime quarterEnd = QuarterEndMark(prev.quarter, options);
            possession = Add(possession, Subtract(mark, quarterEnd));
            mark = quarterEnd;
        }
    }
    return possession;
}

int PeriodPoints(std::span<const PlayFacts> plays, Side side, const Period& period,
                 const LeagueOptions& options) {
    int points = 0;
    for (std::int32_t q = period.first; q <= std::min(period.last, kFirstOvertime - 1); ++q) {
        points += PointsInQuarter(plays, q, side, options);
    }
    if (period.last >= kFirstOvertime) {
        points += PointsInQuarter(plays, kFirstOvertime, side, options);  // all overtime, once
    }
    return points;
}

}  // namespace

void ClearTeamFigures(TeamFigures& figures) {
    figures = TeamFigures{};
}

TeamFigures ComputeTeamFigures(const Game& game, bool home, const Period& period,
                               const LeagueOptions& options) {
    return ComputeTeamFigures(FactsOfPlays(game), home, period, options);
}

TeamFigures ComputeTeamFigures(std::span<const PlayFacts> plays, bool home, const Period& period,
                               const LeagueOptions& options) {
    TeamFigures f;
    const auto inPeriod = [&](const PlayFacts& p) { return period.Holds(p.quarter); };
    const auto first = std::find_if(plays.begin(), plays.end(), inPeriod);
    if (first == plays.end()) {
        return f;
    }
    const std::size_t start = static_cast<std::size_t>(first - plays.begin());
    const auto beyond = std::find_if(plays.begin(), plays.end(),
                                     [&](const PlayFacts& p) { return p.quarter > period.last; });
    const std::size_t boundary =
        beyond != plays.end() ? static_cast<std::size_t>(beyond - plays.begin()) : plays.size() - 1;

    const Side side = SideOf(home);
    const std::uint8_t team = static_cast<std::uint8_t>(side);
    const ClockTime held = Possession(plays, team, start, boundary, period, options);
    f.possessionMinutes = held.minutes;
    f.possessionSeconds = held.seconds;
    f.points = PeriodPoints(plays, side, period, options);

    for (const PlayFacts& play : plays) {
        if (!inPeriod(play)) {
            continue;
        }
        if (play.homeHasBall == team) {
            CountOwnPlay(f, play, options);
        } else {
            CountOpponentPlay(f, play, options);
        }
    }
    FinishTeamFigures(f);
    return f;
}

void AddTeamFigures(TeamFigures& total, const TeamFigures& f) {
    for (auto member : {&TeamFigures::firstDowns,
                        &TeamFigures::firstDownsRush,
                        &TeamFigures::firstDownsPass,
                        &TeamFigures::firstDownsPenalty,
                        &TeamFigures::thirdDownMade,
                        &TeamFigures::thirdDownAttempts,
                        &TeamFigures::fourthDownMade,
                        &TeamFigures::fourthDownAttempts,
                        &TeamFigures::totalYards,
                        &TeamFigures::totalPlays,
                        &TeamFigures::rushYards,
                        &TeamFigures::rushAttempts,
                        &TeamFigures::passYards,
                        &TeamFigures::passAttempts,
                        &TeamFigures::completions,
                        &TeamFigures::interceptions,
                        &TeamFigures::punts,
                        &TeamFigures::puntYards,
                        &TeamFigures::puntReturns,
                        &TeamFigures::puntReturnYards,
                        &TeamFigures::puntsBlocked,
                        &TeamFigures::kickOffReturns,
                        &TeamFigures::kickOffReturnYards,
                        &TeamFigures::fumbles,
                        &TeamFigures::fumblesLost,
                        &TeamFigures::turnovers,
                        &TeamFigures::penalties,
                        &TeamFigures::penaltyYards,
                        &TeamFigures::sacks,
                        &TeamFigures::sackYards,
                        &TeamFigures::touchdowns,
                        &TeamFigures::touchdownsRush,
                        &TeamFigures::touchdownsPass,
                        &TeamFigures::fieldGoalAttempts,
                        &TeamFigures::fieldGoalsMade,
                        &TeamFigures::points}) {
        total.*member += f.*member;
    }
    const ClockTime held = Add({total.possessionMinutes, total.possessionSeconds},
                               {f.possessionMinutes, f.possessionSeconds});
    total.possessionMinutes = held.minutes;
    total.possessionSeconds = held.seconds;
}

void FinishTeamFigures(TeamFigures& f) {
    // Wide division stored as a 32-bit float, only for a divisor of 1 or more.
    const auto ratio = [](float& out, long double numerator, SeasonSum divisor,
                          long double scale = 1) {
        if (divisor >= 1) {
            out = static_cast<float>(numerator / divisor * scale);
        }
    };
    ratio(f.thirdDownEfficiency, f.thirdDownMade, f.thirdDownAttempts, 100);
    ratio(f.fourthDownEfficiency, f.fourthDownMade, f.fourthDownAttempts, 100);
    ratio(f.yardsPerPlay, f.totalYards, f.totalPlays);
    ratio(f.yardsPerRush, f.rushYards, f.rushAttempts);
    ratio(f.yardsPerPass, f.passYards, f.passAttempts);
    ratio(f.puntAverage, f.puntYards, f.punts);
    ratio(f.puntReturnAverage, f.puntReturnYards, f.puntReturns);
    ratio(f.kickOffReturnAverage, f.kickOffReturnYards, f.kickOffReturns);
    f.possessionText.Set(ClockText({f.possessionMinutes, f.possessionSeconds}));
}

}  // namespace tally
