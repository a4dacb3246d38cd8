// Any text given as a team import either builds a valid, sorted team or is
// refused with a message; never a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/model/team_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tally::TeamImportResult r =
        tally::ImportTeamText({reinterpret_cast<const char*>(data), size});
    if (r.ok) {
        const auto& players = r.team.players();
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (players[i].number < -1 || players[i].number > 99 ||
                players[i].name.view().size() > 24 ||
                (i > 0 && players[i - 1].number > players[i].number)) {
                std::abort();
            }
        }
    } else if (r.refusal.text.empty()) {
        std::abort();
    }
    return 0;
}
