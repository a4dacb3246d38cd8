// Who a play's score type credits, and with how many points.
#pragma once

#include <cstdint>
#include <span>

#include "core/model/league_options.h"
#include "core/model/play_facts.h"
#include "core/model/side.h"

namespace tally {

struct PlayPoints {
    Side team = Side::kHome;
    int points = 0;
};

// The indoor field goal rule is read from the options at the time of the call:
// 3 from the kicking side's own half, 2 from the opponent's. A `Play` and the
// `PlayFacts` of a record score alike.
template <PlaySituation P>
PlayPoints PointsOfPlay(const P& play, const LeagueOptions& options) {
    const Side offense = SideOf(play.HomeHasBall());
    const Side defense = Other(offense);
    switch (play.scoreType) {
        case 1:  // Touchdown
            return {offense, 6};
        case 2:  // TD on Runback
        case 3:  // Def Touchdown
            return {defense, 6};
        case 4: {  // Field Goal
            const bool fromOwnHalf = play.spotBefore.side == play.homeHasBall;
            return {offense, options.indoorField && !fromOwnHalf ? 2 : 3};
        }
        case 5:  // Extra Point
            return {offense, 1};
        case 6:  // 2-Point Conversion
            return {offense, 2};
        case 7:  // Def 2-Point Conversion
        case 8:  // Safety
            return {defense, 2};
        case 9:  // Safety on Runback
            return {offense, 2};
        default:
            return {offense, 0};
    }
}

// Points the play credits to one team (0 when it credits the other or none).
template <PlaySituation P>
int PointsFor(const P& play, Side team, const LeagueOptions& options) {
    const PlayPoints credited = PointsOfPlay(play, options);
    return credited.team == team ? credited.points : 0;
}

inline constexpr std::int32_t kFirstOvertime = 4;

// The team's points in one quarter of the plays; quarters 4 and above are
// pooled, so asking for any of them counts all overtime.
template <PlaySituation P>
int PointsInQuarter(std::span<const P> plays, std::int32_t quarterIndex, Side team,
                    const LeagueOptions& options) {
    const bool overtime = quarterIndex >= kFirstOvertime;
    int points = 0;
    for (const P& play : plays) {
        const bool counts =
            overtime ? play.quarter >= kFirstOvertime : play.quarter == quarterIndex;
        if (counts) {
            points += PointsFor(play, team, options);
        }
    }
    return points;
}

}  // namespace tally
