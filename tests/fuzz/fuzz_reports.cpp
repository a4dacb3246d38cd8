// Every report and export over whatever a hostile game file decodes to,
// whole or damaged, on either field.
#include <cstdint>

#include "core/model/game_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tally::Game game = tally::Game::New(tally::GameDate{2026, 1, 1});
    tally::DecodeGame({data, size}, game);  // a damaged file keeps what was read
    tally::LeagueOptions options;
    options.indoorField = size % 2 == 1;
    tally::fuzz::RunEveryReport(game, options);
    return 0;
}
