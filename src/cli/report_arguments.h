// The arguments of `tallyfold-cli report`: which report (a nested command each),
// over which games, for which team and period, and where an export goes.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/reports/export_command.h"
#include "core/stats/period.h"
#include "game_list.h"
#include "league_arguments.h"

namespace tally::cli {

enum class ReportKind {
    kSummary,
    kScoring,
    kDrives,
    kPlayByPlay,
    kIndividual,
    kTeam,
    kStandings,
    kLeaders,
    kLive,
    kListTeams
};

// Where a report goes without --export: its window text, or its data.
enum class Printed { kText, kCsv, kJson };

// What to do with an export file that exists already; the questions of the
// export command are answered from it.
enum class ExistingFile { kRefuse, kAppend, kOverwrite };

inline constexpr std::int32_t kAllCategories = -1;

struct ReportOptions {
    ReportKind kind = ReportKind::kSummary;
    GameListArguments gameList;  // as given
    PathList games;              // the files, once the run has read the list
    std::string team;
    Period period = Period::WholeGame();
    std::int32_t category = kAllCategories;
    std::optional<std::int32_t> sortKey;
    std::optional<std::size_t> top;  // leaders only
    Printed printed = Printed::kText;
    std::optional<std::string> exportPath;
    ExportFilter filter = ExportFilter::kText;
    ExistingFile existing = ExistingFile::kRefuse;
    LeagueArguments league;
};

// Declares the report kinds and their options on `app`. The function returned
// gives the options once parsed (with the game names of ctx), or throws
// UsageError for a combination they do not allow.
std::function<ReportOptions(CommandContext&)> DefineReportArguments(CLI::App& app);

}  // namespace tally::cli
