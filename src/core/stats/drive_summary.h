// The drive summary: the plays of a game cut into drives, one line for each
// drive that ended in a result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/model/side.h"
#include "core/stats/clock_time.h"

namespace tally {

struct DriveLine {
    std::string team;
    Side side = Side::kHome;  // the team the line names
    std::size_t play = 0;     // the index of the play that ended the drive
    std::int32_t plays = 0;
    std::int32_t yards = 0;
    ClockTime duration;
    std::string durationText;
    // The short result, with its clock and quarter: "TD at 3:05 of 2nd Quarter".
    std::string result;
    // The whole line as the dialog and the printout show it.
    std::string text;
};

std::vector<DriveLine> ComputeDriveLines(const Game& game, const LeagueOptions& options);

// Game-clock time from the clock of play `start` to that of play `end`; an
// unrecorded start clock stands for the start of its quarter. 0:00 when either
// index is past the last play.
ClockTime DriveDuration(const Game& game, std::size_t start, std::size_t end,
                        const LeagueOptions& options);

}  // namespace tally
