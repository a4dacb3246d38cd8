// Who a play's score type credits, and with how many points.
#pragma once

#include "core/model/play.h"
#include "core/model/side.h"
#include "core/settings/league_options.h"

namespace tally {

struct PlayPoints {
    Side team = Side::kHome;
    int points = 0;
};

// The indoor field goal rule is read from the options at the time of the call:
// 3 from the kicking side's own half, 2 from the opponent's.
PlayPoints PointsOfPlay(const Play& play, const LeagueOptions& options);

// Points the play credits to one team (0 when it credits the other or none).
int PointsFor(const Play& play, Side team, const LeagueOptions& options);

}  // namespace tally
