// Plays one generated game as a scorer would record it and writes the
// scorer's log of it: every snap, kick, try, penalty, time-out and quarter
// change, with the clock at every change of possession.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/league_options.h"
#include "core/model/team.h"
#include "tools/generate/prng.h"

namespace tally {

struct GameOptions {
    // Percent of the usual game clock each snap takes: lower means more plays.
    int tempoPercent = 100;
    // Stop once the game has this many plays (0: play the game to its end),
    // as a scorer part way through a game would have it.
    int stopAfterPlays = 0;
};

// What the simulator expects the replayed game to hold.
struct SimulatedGame {
    std::string log;  // the scorer's actions, one per line, after the set-up lines
    int plays = 0;    // play records the actions append
    int homeScore = 0;
    int visitorScore = 0;
    bool overtime = false;
};

// `home` and `visitor` are the teams as their files hold them; their players
// are named in the log by uniform number, so each number must be worn once.
SimulatedGame SimulateGame(const Team& home, const Team& visitor, const LeagueOptions& options,
                           std::uint64_t seed, const GameOptions& shape = {});

}  // namespace tally
