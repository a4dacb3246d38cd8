// The standings of the teams in a set of saved games: games, wins, losses,
// ties, points for and against, home and away records.
//
// Teams are told apart by the names of the games' team records, exactly as
// the statistics tell them apart. Only a finished game counts: one whose
// scorer went past the fourth quarter (Quarter Up at its end, which the game
// file keeps as the quarter to resume in) or that has overtime plays. A game
// stopped earlier, or without any play, counts for nobody and is listed
// apart. The order is by winning percentage (a tie counts half a win), then
// point difference, then points scored, then name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/model/league_options.h"
#include "core/stats/game_label.h"
#include "core/stats/game_source.h"
#include "core/stats/stat_rows.h"

namespace tally {

struct WonLostTied {
    std::int32_t won = 0;
    std::int32_t lost = 0;
    std::int32_t tied = 0;
    std::int32_t games() const { return won + lost + tied; }
    friend bool operator==(const WonLostTied&, const WonLostTied&) = default;
};

struct StandingsLine {
    std::string team;
    WonLostTied overall;
    WonLostTied home;
    WonLostTied away;
    SeasonSum pointsFor = 0;
    SeasonSum pointsAgainst = 0;

    // (won + tied / 2) / games; 0 before the first game.
    double winningPercentage() const;
    SeasonSum pointDifference() const { return pointsFor - pointsAgainst; }
};

struct Standings {
    std::vector<StandingsLine> lines;   // in standings order
    std::vector<GameLabel> games;       // every game read, finished or not, in file order
    std::vector<GameLabel> unfinished;  // the games that count for nobody, in file order
    GameReadReport report;
};

// Past the fourth quarter: the quarter to resume in, or a play's quarter, is
// an overtime period.
bool IsFinished(const Game& game);
// Finished and with plays: a game the standings count rather than list apart.
bool CountsInStandings(const Game& game);

// One game in memory at a time; files that cannot be read are listed in the report.
// `jobs` threads read the files ahead, as ForEachGameFile does: the same standings.
Standings ComputeStandings(PathSpan paths, const LeagueOptions& options, unsigned jobs = 1);

}  // namespace tally
