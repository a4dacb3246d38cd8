// The scoring summary: every score and every try of a game, and the points of
// both teams by quarter.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/model/side.h"

namespace tally {

// Quarters 1 to 4, "OT" and "Final"; "-" for a period the game has not reached.
struct ScoreByQuarter {
    static constexpr std::size_t kCells = 6;
    std::array<std::string, kCells> home;
    std::array<std::string, kCells> visitor;
};

ScoreByQuarter ComputeScoreByQuarter(const Game& game, const LeagueOptions& options);

struct ScoringLine {
    enum class Kind { kScore, kConversion };
    Kind kind = Kind::kScore;
    std::string team;
    Side side = Side::kHome;  // the team the line names
    std::size_t play = 0;     // the index of the play it comes from
    // Score lines only: the drive that led to the score and the game clock.
    std::int32_t plays = 0;
    std::int32_t yards = 0;
    std::int32_t clockMinutes = 0;
    std::int32_t clockSeconds = 0;
    std::string playLine;
    bool safety = false;  // the page names a safety, which the play line does not
};

std::vector<ScoringLine> ComputeScoringLines(const Game& game, const LeagueOptions& options);

// The line as the dialog shows it.
std::string ScoringLineText(const ScoringLine& line);

}  // namespace tally
