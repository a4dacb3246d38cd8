// Golden files: expected output kept beside the tests. One comparison for all
// of them, with an update mode that never passes silently.
#pragma once

#include <filesystem>
#include <string_view>

namespace tally::testing {

// Fails the running test unless `actual` is exactly the golden file's text,
// naming the first line that differs. With TALLYFOLD_UPDATE_GOLDEN set, a
// golden file that differs (or is missing) is rewritten, and the test still
// fails naming it: read its diff before you commit it. Files that already
// match are left alone.
void ExpectGolden(const std::filesystem::path& golden, std::string_view actual);

}  // namespace tally::testing
