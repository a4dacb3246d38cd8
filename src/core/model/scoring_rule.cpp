#include "core/model/scoring_rule.h"

namespace tally {

PlayPoints PointsOfPlay(const Play& play, const LeagueOptions& options) {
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

int PointsFor(const Play& play, Side team, const LeagueOptions& options) {
    const PlayPoints credited = PointsOfPlay(play, options);
    return credited.team == team ? credited.points : 0;
}

}  // namespace tally
