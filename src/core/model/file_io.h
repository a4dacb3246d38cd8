// Whole-file reading with a size bound, and replacing a file without ever
// losing the old one (write a temporary beside it, then rename).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/model/file_result.h"

namespace tally {

// No file of ours comes near this; anything larger is refused before allocating.
inline constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

FileResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// Writes to a temporary file in the same folder, checks every write and the
// close, then renames it over `path`. On failure the old file is untouched.
FileResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace tally
