// The league office's reports over a season of saved games: the standings,
// and the leaders of a statistics category with the players of every team in
// one table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/reports/report_table.h"
#include "core/stats/season_stats.h"
#include "core/stats/standings.h"

namespace tally {

// Team, Games, Won, Lost, Tied, Pct, Points For, Points Against, Difference,
// then the home and the away won, lost and tied.
ReportTable StandingsTable(const Standings& standings);
// "Unfinished Games": Date, Home, Visitor and the score so far of each game
// the standings leave out.
ReportTable UnfinishedGamesTable(const Standings& standings);

// "Team", then the category's columns; the player rows of every team (a
// uniform number on two teams is two players), by the sort key's figure,
// larger first (the uniform number smaller first), players of equal figures
// in the order the teams and players first appeared; the first `top` rows
// when given. Empty rows for an unknown category or key.
ReportTable LeadersTable(const SeasonStats& season, std::int32_t category, std::int32_t key,
                         std::optional<std::size_t> top);

}  // namespace tally
