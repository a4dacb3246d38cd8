// Where a stored picture path is looked for: team files and settings written
// on another machine name folders that may be gone, and a picture of that name
// in the current folder will do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tally {

// The files to try, in order: `path` itself, then the name after its last
// folder separator ('\' of files written on Windows, or '/') when it has one.
std::vector<std::string> BitmapPathsToTry(std::string_view path);

}  // namespace tally
