// Any text as "football.ini": read without fault, written back the same way,
// and its league options carried into a recorded game and all its reports.
// The same text as the places file beside it: read and written back the same way.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/model/file_io.h"
#include "core/model/game_file.h"
#include "core/settings/remembered_places.h"
#include "core/settings/settings_file.h"
#include "fuzz_support.h"

namespace {

const tally::Game& SampleGame() {
    static const tally::Game game = [] {
        tally::Game g = tally::Game::New(tally::GameDate{2026, 1, 1});
        std::vector<std::uint8_t> bytes;
        if (!tally::ReadWholeFile(TALLYFOLD_EXAMPLES_DIR "/sample-game.gam", bytes) ||
            !tally::DecodeGame(bytes, g)) {
            std::abort();
        }
        return g;
    }();
    return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tally::Settings settings;
    tally::ParseSettings({reinterpret_cast<const char*>(data), size}, settings);
    tally::Settings again;
    tally::ParseSettings(tally::FormatSettings(settings), again);
    if (!(again == settings)) {
        std::abort();
    }
    tally::RememberedPlaces places;
    tally::ParsePlaces({reinterpret_cast<const char*>(data), size}, places);
    tally::RememberedPlaces placesAgain;
    tally::ParsePlaces(tally::FormatPlaces(places), placesAgain);
    if (!(placesAgain == places)) {
        std::abort();
    }
    tally::fuzz::RunEveryReport(SampleGame(), settings.league);
    return 0;
}
