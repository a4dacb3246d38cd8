// One game in memory: header, both teams, the plays in order, the score and
// the values that let an interrupted game be resumed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/game_header.h"
#include "core/model/league_options.h"
#include "core/model/play.h"
#include "core/model/side.h"
#include "core/model/team.h"

namespace tally {

struct Game {
    static constexpr const char* kNoFilePath = "*.gam";

    GameHeader header;
    Team home;
    Team visitor;
    std::string path = kNoFilePath;
    std::vector<Play> plays;
    std::int32_t homeScore = 0;
    std::int32_t visitorScore = 0;
    std::int32_t quarter = 0;  // the quarter to resume in
    std::uint8_t isNew = 1;    // the header does not come from a file
    std::uint8_t conversionPending = 0;
    std::uint8_t kickOffPending = 0;
    YardLine savedSpot{0, YardLine::kVisitorHalf};

    // A game with the defaults of a new game dated `today`.
    static Game New(const GameDate& today);
    // The same, dated with the system's local date.
    static Game New();

    std::int32_t playCount() const { return static_cast<std::int32_t>(plays.size()); }
    Team& TeamOf(Side side) { return IsHome(side) ? home : visitor; }
    const Team& TeamOf(Side side) const { return IsHome(side) ? home : visitor; }

    bool AddPlay(const Play& play);
    // Removes every play of type 0 (the deletion mark), keeping the others in order.
    // False, with nothing changed, when no play is marked.
    bool PurgeDeletedPlays();
    void RecomputeScores(const LeagueOptions& options);
    // Adds the points one play credits to its team's score.
    void CountPoints(const Play& play, const LeagueOptions& options);
    // Quarters 4 and above are pooled: asking for any of them counts all overtime.
    int PointsInQuarter(std::int32_t quarterIndex, Side team, const LeagueOptions& options) const;
    // Renames in the named roster and, by name, in every player slot of every play.
    void RenamePlayer(const Player& oldPlayer, const Player& newPlayer, Side team);
    void CopyTeam(Side side, Team& target) const { target = TeamOf(side); }

    friend bool operator==(const Game&, const Game&) = default;
};

GameDate Today();

}  // namespace tally
