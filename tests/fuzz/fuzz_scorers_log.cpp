// Any text as a scorer's log: parsed, replayed with the sample teams, and the
// game it records saved and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/log/log_error.h"
#include "core/log/log_parser.h"
#include "core/log/log_replay.h"
#include "core/model/game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tally::ReplayedGame replayed;
    try {
        const tally::ScorersLog log =
            tally::ParseScorersLog({reinterpret_cast<const char*>(data), size});
        replayed = tally::ReplayScorersLog(log, TALLYFOLD_EXAMPLES_DIR);
    } catch (const tally::LogError&) {
        return 0;
    }
    const tally::Game& game = replayed.game;
    tally::Game again = tally::Game::New(tally::GameDate{2026, 1, 1});
    if (!tally::DecodeGame(tally::EncodeGame(game), again)) {
        std::abort();
    }
    // A game file keeps its own copy of each team's path but never reads it back.
    again.home.path = game.home.path;
    again.visitor.path = game.visitor.path;
    if (!(again.plays == game.plays) || !(again.home == game.home) ||
        !(again.visitor == game.visitor) || !(again.header == game.header)) {
        std::abort();
    }
    return 0;
}
