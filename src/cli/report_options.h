// The arguments of `tallyfold-cli report`: which report, over which games, for
// which team and period, and where an export goes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/reports/export_command.h"
#include "core/stats/period.h"

namespace tally::cli {

enum class ReportKind { kSummary, kScoring, kDrives, kPlayByPlay, kIndividual, kTeam, kListTeams };

// What to do with an export file that exists already; the questions of the
// export command are answered from it.
enum class ExistingFile { kRefuse, kAppend, kOverwrite };

inline constexpr std::int32_t kAllCategories = -1;

struct ReportOptions {
    ReportKind kind = ReportKind::kSummary;
    std::vector<std::string> games;
    std::string team;
    Period period = Period::WholeGame();
    std::string periodLabel;  // the window's radio button text, "Game" for the whole game
    std::int32_t category = kAllCategories;
    std::optional<std::int32_t> sortKey;
    std::optional<std::string> exportPath;
    ExportFilter filter = ExportFilter::kText;
    ExistingFile existing = ExistingFile::kRefuse;
    bool indoor = false;
};

// The options, or the one-line reason they are refused (`error` is set).
std::optional<ReportOptions> ParseReportOptions(std::span<const std::string> args,
                                                std::string& error);

}  // namespace tally::cli
