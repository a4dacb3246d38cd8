// Any bytes given as a team file are read without crashing, and whatever reads
// back without damage writes back to the same bytes' meaning.
#include <cstdint>
#include <cstdlib>

#include "core/model/team_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tally::Team team;
    if (tally::DecodeTeamFile({data, size}, team)) {
        tally::Team again;
        if (!tally::DecodeTeamFile(tally::EncodeTeamFile(team), again) || !(again == team)) {
            std::abort();
        }
    }
    return 0;
}
