#include "core/model/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace tally {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

}  // namespace

void AdviseLargePages(const void* data, std::size_t bytes) {
    // Only whole huge pages inside the buffer: the advice never reaches
    // memory the buffer does not own.
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (bytes < 2 * kHugePage || last <= first) {
        return;
    }
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace tally
