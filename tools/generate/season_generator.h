// A generated season: team files with full rosters and complete game files
// between them, each game recorded by replaying a generated scorer's log
// through the same entry rules and engine a scorer uses. Deterministic for a seed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/game.h"
#include "tools/generate/game_simulator.h"

namespace tally {

struct SeasonOptions {
    int games = 16;
    int teams = 8;  // at least 2
    std::uint64_t seed = 1;
    GameOptions shape;
    // Also keep each game's scorer's log beside it (game-NNNN.log), which
    // `tallyfold-cli score` replays into the same game.
    bool keepLogs = false;
};

struct GeneratedSeason {
    bool ok = false;
    std::string error;  // when not ok: which file or game failed, and why
    std::vector<std::string> teamFiles;
    std::vector<std::string> teamNames;
    std::vector<std::string> gameFiles;
};

// Writes team-NN.tem and game-NNNN.gam into `folder` (which must exist).
// A game whose log the replay refuses, or whose replay disagrees with what
// the log meant (plays or score), stops the season with an error: that is a
// fault of the generator.
GeneratedSeason GenerateSeason(const SeasonOptions& options, const std::filesystem::path& folder);

struct GeneratedGame {
    bool ok = false;
    std::string error;
    std::string log;  // the whole scorer's log, set-up lines included
    Game game;        // the replayed game, not yet saved
    SimulatedGame expected;
};

// Game number `index` of a season between two team files in `folder`, dated
// on the Saturday of its round in the season's schedule.
GeneratedGame GenerateGame(const std::filesystem::path& folder, const std::string& homeFile,
                           const std::string& visitorFile, int index, const SeasonOptions& options);

}  // namespace tally
