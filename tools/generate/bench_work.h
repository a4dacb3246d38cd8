// The work that the benchmarks and `tallyfold-cli bench` time: the scoring
// form's refresh after a play, the multi-game statistics, and the plain read
// of the same file bytes they are compared with; each with a checksum.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/stats/drive_summary.h"
#include "core/stats/scoring_summary.h"
#include "core/stats/stat.h"
#include "core/stats/team_figures.h"
#include "core/stats/team_versus_opponents.h"

namespace tally {

// Everything the scoring form recomputes after one play is recorded.
struct RefreshResults {
    std::vector<std::string> playLines;
    std::int32_t homeScore = 0;
    std::int32_t visitorScore = 0;
    Stat homeStat;
    Stat visitorStat;
    TeamFigures homeFigures;
    TeamFigures visitorFigures;
    std::vector<DriveLine> drives;
    std::vector<ScoringLine> scoring;
    ScoreByQuarter byQuarter;
};

// Recomputes the score into `game` as the form does; the rest goes to the result.
RefreshResults ComputeRefresh(Game& game, const LeagueOptions& options);
std::uint64_t ChecksumOf(const RefreshResults& results);

// Individual statistics in all categories and the team against its opponents
// over the whole game, each over every file in turn.
struct SeasonResults {
    Stat stat;
    TeamStat team;
    GameReadReport statRead;
    GameReadReport teamRead;
};

SeasonResults ComputeSeasonStats(std::span<const std::string> paths, std::string_view teamName,
                                 const LeagueOptions& options);
std::uint64_t ChecksumOf(const SeasonResults& results);
std::uint64_t ChecksumOf(const Stat& stat);

// Reads every file's bytes as the multi-game statistics read them (open, read
// into one kept buffer, close), and nothing more. Returns the number of bytes
// read; a file that cannot be read adds nothing.
std::uint64_t ReadFileBytes(std::span<const std::string> paths);

}  // namespace tally
