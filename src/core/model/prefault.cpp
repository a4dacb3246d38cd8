#include "core/model/prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace tally {

void MakePresent(std::span<std::byte> memory) {
#ifdef MADV_POPULATE_WRITE
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(memory.data());
    // Only whole pages: the pages it shares with other memory are not its own.
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + memory.size()) & ~(page - 1);
    if (last > first) {
        // An older kernel refuses it, and memory short fails it: the filling
        // code then faults the pages in itself.
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
    }
#else
    (void)memory;
#endif
}

}  // namespace tally
