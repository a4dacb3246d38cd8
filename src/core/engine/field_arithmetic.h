// Field arithmetic: spots measured from a team's own goal line,
// moving a spot by a gain, and the gains and distances of a recorded play.
#pragma once

#include "core/engine/game_state.h"
#include "core/model/play.h"
#include "core/model/side.h"
#include "core/model/yard_line.h"
#include "core/settings/league_options.h"

namespace tally {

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

// Offense's coordinate of spotAfter minus that of spotBefore.
int NetGain(const Play& play, const LeagueOptions& options);
// Kicking side's (the offense's) coordinate of kickSpot minus that of spotBefore.
int KickDistance(const Play& play, const LeagueOptions& options);
// Receiving side's (not the offense) coordinate of spotAfter minus that of kickSpot.
int ReturnYards(const Play& play, const LeagueOptions& options);
// Yards from spotBefore to the goal posts: line to goal + end zone depth
// (10, or 8 indoors) + 7.
int FieldGoalDistance(const Play& play, const LeagueOptions& options);

}  // namespace tally
