// Any bytes given as a game file are read without crashing or unbounded
// allocation, and a game that reads cleanly survives a write and re-read.
#include <cstdint>
#include <cstdlib>

#include "core/model/game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tally::Game game = tally::Game::New(tally::GameDate{2026, 1, 1});
    if (tally::DecodeGame({data, size}, game)) {
        tally::Game again = tally::Game::New(tally::GameDate{2026, 1, 1});
        if (!tally::DecodeGame(tally::EncodeGame(game), again) || !(again.plays == game.plays) ||
            !(again.home == game.home) || !(again.header == game.header)) {
            std::abort();
        }
    }
    return 0;
}
