// Field arithmetic: spots measured from a team's own goal line,
// moving a spot by a gain, and the gains and distances of a recorded play.
#pragma once

#include "core/engine/game_state.h"
#include "core/model/league_options.h"
#include "core/model/play_facts.h"
#include "core/model/side.h"
#include "core/model/yard_line.h"

namespace tally {

// A stored yard held to the field, so that a damaged file's spot cannot
// overflow the sums the figures make of it; a valid spot is unchanged.
int FieldYard(const YardLine& spot, const LeagueOptions& options);

// Distance of `spot` from `side`'s own goal line: the yard when the spot lies in
// that side's own half (home half = side byte 1), else 2 * halfLength - yard.
int OwnGoalCoordinate(Side side, const YardLine& spot, const LeagueOptions& options);

// Moves `spot` by `yards` (negative for a loss) in the offense's direction.
// The result's yard is always 0 .. halfLength; ending exactly at midfield keeps
// the side; crossing midfield flips it; a goal line is never passed.
YardLine Advance(bool offenseIsHome, const YardLine& spot, int yards, const LeagueOptions& options);

// Yards from `spot` to the goal line that `offense` attacks.
int YardsToGoal(Side offense, const YardLine& spot, const LeagueOptions& options);
// Yards to go on a first down at `spot` for `offense`: 10, or the yards to the
// goal line it attacks when that is nearer (first and goal). On that goal line
// itself the play scored, and the score's own rules follow: 10.
int FirstDownDistance(Side offense, const YardLine& spot, const LeagueOptions& options);
// A new set of downs for the side with the ball, from the state's spot.
void StartFirstDown(GameState& state, const LeagueOptions& options);

// The gains and distances below read a `Play` or the `PlayFacts` of a record alike.

// Offense's coordinate of spotAfter minus that of spotBefore.
template <PlaySituation P>
int NetGain(const P& play, const LeagueOptions& options) {
    const Side offense = SideOf(play.HomeHasBall());
    return OwnGoalCoordinate(offense, play.spotAfter, options) -
           OwnGoalCoordinate(offense, play.spotBefore, options);
}

// Kicking side's (the offense's) coordinate of kickSpot minus that of spotBefore.
template <PlaySituation P>
int KickDistance(const P& play, const LeagueOptions& options) {
    const Side offense = SideOf(play.HomeHasBall());
    return OwnGoalCoordinate(offense, play.kickSpot, options) -
           OwnGoalCoordinate(offense, play.spotBefore, options);
}

// Receiving side's (not the offense) coordinate of spotAfter minus that of kickSpot.
template <PlaySituation P>
int ReturnYards(const P& play, const LeagueOptions& options) {
    const Side receiver = Other(SideOf(play.HomeHasBall()));
    return OwnGoalCoordinate(receiver, play.spotAfter, options) -
           OwnGoalCoordinate(receiver, play.kickSpot, options);
}

// Yards from spotBefore to the goal posts: line to goal + end zone depth
// (10, or 8 indoors) + 7.
template <PlaySituation P>
int FieldGoalDistance(const P& play, const LeagueOptions& options) {
    const int half = options.halfLength();
    const int depth = options.indoorField ? 8 : 10;
    const int y = FieldYard(play.spotBefore, options);
    if (y == half)
        return half + depth + 7;
    if (play.spotBefore.side == static_cast<std::uint8_t>(SideOf(play.HomeHasBall())))
        return 2 * half - y + depth + 7;
    return y + depth + 7;
}

}  // namespace tally
