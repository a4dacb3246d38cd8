// What a file holds, told from its bytes alone: a game file, a team file,
// nothing, or something else. Every refusal to read or replace a file of the
// wrong kind names what was found through here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/model/file_result.h"

namespace tally {

enum class FileKind {
    kMissing,  // no file at the path
    kEmpty,
    kGame,   // decodes whole as a game file
    kTeam,   // decodes whole as a team file, with no byte left over
    kOther,  // neither: a damaged file of ours, text, a picture, ...
};

FileKind KindOfBytes(std::span<const std::uint8_t> bytes);
// Reads the file, within the size any of ours can have; one that cannot be
// read is kOther unless it is missing.
FileKind KindOfFile(const std::string& path);

// "a game file", "a team file", "an empty file", "no file", "neither a game
// nor a team file".
std::string_view KindName(FileKind kind);

// After a read of a `wanted` file (kGame or kTeam) failed on `bytes`: when
// they are the other kind, the reason becomes "PATH is a team file, not a
// game" in place of the damage the decoder found.
void NameWrongKind(const std::string& path, std::span<const std::uint8_t> bytes, FileKind wanted,
                   FileResult& failed);

struct ReplaceVerdict {
    bool allowed = true;
    // Refused only because the file is not recognised: forcing would allow it.
    bool forceAllows = false;
    // When refused, one line naming what is there: "PATH is a team file; a
    // game file never replaces it", "PATH is neither a game nor a team file".
    std::string reason;
};

// Whether a command that writes a file of `writing` (kGame, kTeam, or kOther
// for an export or a picture) may replace what is at `path`. A game or team
// file is only ever replaced by its own kind; a game or team writer also
// refuses a non-empty file it does not recognise, unless `force`.
ReplaceVerdict CheckReplaceable(const std::string& path, FileKind writing, bool force = false);

}  // namespace tally
