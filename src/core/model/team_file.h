// The team image (a team file's whole contents, and each team inside a game
// file) and the team file operations.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/byte_codec.h"
#include "core/model/file_result.h"
#include "core/model/team.h"

namespace tally {

inline constexpr std::size_t kTeamImageFixedSize = 703;
// The team's name follows the stored path of its file.
inline constexpr std::size_t kTeamImageNameOffset = PathText::kSize;
inline constexpr std::string_view kEndsInTeamNames = "file ends inside a team's names";

void EncodeTeamImage(ByteWriter& out, const Team& team);
// Reads one team image into `team`, keeping its in-memory path. On damage the
// fields read so far stay in `team`.
FileResult DecodeTeamImage(ByteReader& in, Team& team);

std::vector<std::uint8_t> EncodeTeamFile(const Team& team);
FileResult DecodeTeamFile(std::span<const std::uint8_t> bytes, Team& team);

// Stores `path` as the team's path, then reads the file. A file that cannot be
// opened leaves the rest of the team as it was.
FileResult LoadTeamFile(Team& team, const std::string& path);
// Writes the team to its own path, replacing the old file only once the new one is whole.
FileResult SaveTeamFile(const Team& team);

}  // namespace tally
