// Replaying a scorer's log file while it is still being read: what
// tallyfold-cli score does, with the reading and the replay side by side.
#pragma once

#include <filesystem>
#include <string>

#include "core/log/log_replay.h"
#include "core/model/file_result.h"

namespace tally {

// ReadScorersLogFile then ReplayScorersLog, with the same results: a file that
// cannot be read is refused with its reason, and the first malformed line of
// the whole file throws its LogError before any line that could not be
// replayed does. Team files are found relative to `folder`.
FileResult ReplayScorersLogFile(const std::string& path, const std::filesystem::path& folder,
                                ReplayedGame& replayed);

}  // namespace tally
