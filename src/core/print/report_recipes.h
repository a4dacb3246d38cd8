// The report recipes: every report is assembled here once for every face that
// shows it. The report window and `tallyfold-cli report` show its printout's
// content, the export writes its file from `exported`, and the printer lays the
// printout out in pages; a window, the command line or a print command picks a
// report and takes what it needs, and none of them assembles a report itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/print/printouts.h"
#include "core/reports/export_command.h"
#include "core/stats/period.h"
#include "core/stats/season_stats.h"
#include "core/stats/standings.h"
#include "core/stats/team_versus_opponents.h"

namespace tally {

enum class GameReportKind { kGameSummary, kScoringSummary, kDriveSummary, kPlayByPlay };

struct PreparedReport {
    Printout printout;
    ReportExport exported;  // owns what its writer writes: the report outlives its sources
};

// A FiguresPrintout, a ScoreBoxPrintout or a PlayByPlayPrintout. `period`
// counts for the game summary alone; the others are of the whole game.
PreparedReport MakeGameReport(GameReportKind kind, const Game& game, const LeagueOptions& options,
                              Period period = Period::WholeGame());

// A team's figures beside its opponents' over `games` (the one game being
// scored when `oneGame`), as counted for `period`: a FiguresPrintout.
PreparedReport MakeTeamStatsReport(std::string_view team, const TeamStat& figures, Period period,
                                   std::vector<GameLabel> games, bool oneGame);

// The players' statistics: one category, or all seven when `category` is
// empty, their data naming the sort key asked for: an IndividualStatsPrintout.
PreparedReport MakeIndividualStatsReport(const Stat& stat, std::optional<std::int32_t> category,
                                         std::vector<GameLabel> games, bool oneGame,
                                         std::optional<std::int32_t> sortKey = std::nullopt);

// The league's tables over saved games, whose data are the report: the
// standings, and the leaders of one category or all seven (each by `key`, the
// first `top` players when given). A TablePrintout naming how many games; the
// games' labels move into the report.
PreparedReport MakeStandingsReport(Standings standings);
PreparedReport MakeLeadersReport(SeasonStats season, std::optional<std::int32_t> category,
                                 std::int32_t key, std::optional<std::size_t> top);

}  // namespace tally
