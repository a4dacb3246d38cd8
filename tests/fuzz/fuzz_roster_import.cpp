// Any bytes given as a roster (CSV or an XML game file) are read into players
// a team file can hold, with every unreadable row named by a line of the
// input, or refused with a reason; never a crash.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/model/roster_import.h"
#include "core/model/team_import.h"

namespace {

void Check(const tally::RosterImport& r, std::string_view text) {
    if (!r.ok()) {
        if (r.refusal.empty()) {
            std::abort();
        }
        return;
    }
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const tally::RosterRowProblem& p : r.unreadable) {
        if (p.line == 0 || p.line > lines || p.reason.empty()) {
            std::abort();
        }
    }
    if (r.players.size() > tally::kMaxImportedPlayers) {
        std::abort();
    }
    for (const tally::Player& p : r.players) {
        if (p.number < -1 || p.number > 99 || p.name.empty()) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(tally::ReadRosterCsv(text), text);
    Check(tally::ReadRosterFromGameXml(text, "H"), text);
    return 0;
}
