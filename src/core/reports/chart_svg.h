// The field chart of one quarter as an SVG picture a newspaper can print: the
// quarter in a title, the team names in their chart colours over their end
// zones, yard numbers, a legend of the line kinds and labels, and labels moved
// off the dots and each other. The window paints the same display list its own way.
#pragma once

#include <string>

#include "core/engine/game_state.h"
#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally {

// "2nd Quarter", or the overtime period's name: the chart's title.
std::string ChartTitle(int quarter);

// The chart of the `state` quarter.
std::string WriteChartSvg(const Game& game, const GameState& state, const LeagueOptions& options);

}  // namespace tally
