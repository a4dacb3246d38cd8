// Each report's data as its window or the command line hands it to the
// export: the title, what was asked for, the games and the tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/reports/report_table.h"
#include "core/stats/drive_summary.h"
#include "core/stats/scoring_summary.h"
#include "core/stats/season_stats.h"
#include "core/stats/standings.h"
#include "core/stats/stat.h"
#include "core/stats/team_figures.h"

namespace tally {

// The games among `paths` that name `team` (every readable game when it is
// empty), read one at a time: the games a report over saved games lists.
std::vector<GameLabel> GameLabelsOf(PathSpan paths, std::string_view team,
                                    const LeagueOptions& options);

// `periodLabel` names the period when it is not the whole game ("2nd Half").
ReportData GameSummaryData(const Game& game, std::string_view periodLabel, const TeamFigures& home,
                           const TeamFigures& visitor, const LeagueOptions& options);
ReportData ScoringSummaryData(const Game& game, std::span<const ScoringLine> lines,
                              const LeagueOptions& options);
ReportData DriveSummaryData(const Game& game, std::span<const DriveLine> lines,
                            const LeagueOptions& options);
ReportData PlayByPlayData(const Game& game, std::span<const std::string> lines,
                          const LeagueOptions& options);

// Over saved games (the labels from GameLabelsOf), or over the game being
// recorded (its one label, oneGame true).
ReportData TeamStatisticsData(std::string_view team, std::string_view periodLabel,
                              const TeamFigures& figures, const TeamFigures& opponents,
                              std::vector<GameLabel> games, bool oneGame);
// One category, or all seven when `category` is empty; `sortKey` is the order
// the rows were sorted in, by its index in the category's "Sort By" list.
ReportData IndividualStatisticsData(const Stat& stat, std::optional<std::int32_t> category,
                                    std::vector<GameLabel> games, bool oneGame,
                                    std::optional<std::int32_t> sortKey = std::nullopt);

// Both take the games' labels over from their sources rather than copy them.
ReportData StandingsData(Standings standings);
// One category, or all seven (each by the same key) when `category` is empty.
ReportData LeadersData(SeasonStats season, std::optional<std::int32_t> category, std::int32_t key,
                       std::optional<std::size_t> top);

}  // namespace tally
