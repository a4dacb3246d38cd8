// The play by play export of the scoring form: a title naming the game, then
// one row per line of the play list.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/reports/export_settings.h"

namespace tally {

// "Play By Play, <home> vs <visitor>, month/day/year".
std::string PlayByPlayTitle(const GameHeader& header);
// The play list's lines, in play order.
std::vector<std::string> PlayByPlayLines(const Game& game, const LeagueOptions& options);

void WritePlayByPlay(std::string& out, const ExportMode& mode, std::string_view title,
                     std::span<const std::string> lines);

}  // namespace tally
