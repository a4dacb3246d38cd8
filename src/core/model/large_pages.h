// Backing a large buffer with huge pages where the system offers them on
// request: a long game's plays or a long log's lines are touched page by page
// once, and each small page costs a fault of its own.
#pragma once

#include <cstddef>

namespace tally {

// A hint only: nothing changes for a buffer under a few huge pages, or where
// the system has no huge pages to give.
void AdviseLargePages(const void* data, std::size_t bytes);

}  // namespace tally
