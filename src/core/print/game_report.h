// The reports of one game, each assembled here once for every face that shows
// it: the report window and `tallyfold-cli report` show its printout's content,
// the export writes its file from `exported`, and the printer lays the printout
// out in pages. A window, the command line or a print command picks a kind and
// takes what it needs; none of them computes a report's parts itself.
#pragma once

#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/print/printouts.h"
#include "core/reports/export_command.h"
#include "core/stats/period.h"

namespace tally {

enum class GameReportKind { kGameSummary, kScoringSummary, kDriveSummary, kPlayByPlay };

struct GameReport {
    Printout printout;      // a FiguresPrintout, a ScoreBoxPrintout or a PlayByPlayPrintout
    ReportExport exported;  // owns what its writer writes: the report outlives `game`
};

// `period` counts for the game summary alone; the others are of the whole game.
GameReport MakeGameReport(GameReportKind kind, const Game& game, const LeagueOptions& options,
                          Period period = Period::WholeGame());

}  // namespace tally
