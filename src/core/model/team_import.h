// Builds a team from the import text a scorer types in any editor: three header
// lines (name, coach, assistant), then one "Name,PP,NN" line per player.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/file_io.h"
#include "core/model/refusal.h"
#include "core/model/team.h"

namespace tally {

struct TeamImportResult {
    bool ok = false;
    Team team;  // valid when ok: players sorted by number
    // When not ok: what to show the user; a file that cannot be read at all
    // has no title, and the program shows it as its own warning.
    Refusal refusal;
};

// Line breaks may be "\n" or "\r\n".
// The most players whose team file (703 + 12 + 41 bytes each) stays within
// the bound every reader holds files to.
inline constexpr std::size_t kMaxImportedPlayers = (kMaxFileBytes - 703 - 12) / 41;

// An imported player: not a starter; a defensive position (CB, S, FS, SS, LB,
// DL, DT, DE, DB) is his defensive one, any other his offensive one.
Player ImportedPlayer(std::string_view name, std::int32_t number, std::int32_t position);

TeamImportResult ImportTeamText(std::string_view text);
TeamImportResult ImportTeamFile(const std::string& path);

// The file name of a chosen save path gets ".tem" when it has no ".".
std::string WithTeamExtension(const std::string& chosen);

}  // namespace tally
