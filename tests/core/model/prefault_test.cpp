// Making memory present never changes what it holds, whether or not it
// starts or ends on a page, while another thread fills it, and for a span
// too small to hold a whole page.
#include "core/model/prefault.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <span>
#include <thread>
#include <vector>

namespace tally {
namespace {

std::byte Pattern(std::size_t i) {
    return static_cast<std::byte>((i * 131 + 7) & 0xff);
}

TEST(Prefault, LeavesTheBytesAsTheyWere) {
    constexpr std::size_t kBytes = 3 << 20;
    std::vector<std::byte> memory(kBytes);
    for (std::size_t i = 0; i < kBytes; ++i) {
        memory[i] = Pattern(i);
    }
    const std::span<std::byte> all(memory);
    MakePresent(all.subspan(1, kBytes - 3));
    MakePresent(all.subspan(5000, 100));
    MakePresent({});
    for (std::size_t i = 0; i < kBytes; ++i) {
        ASSERT_EQ(memory[i], Pattern(i)) << "byte " << i;
    }
}

TEST(Prefault, KeepsWhatAnotherThreadStoresMeanwhile) {
    constexpr std::size_t kBytes = 8 << 20;
    // Fresh memory, as a long replay's plays are given: not yet stored into.
    const std::unique_ptr<std::byte[]> memory = std::make_unique_for_overwrite<std::byte[]>(kBytes);
    std::thread filling([&] {
        for (std::size_t i = 0; i < kBytes; ++i) {
            memory[i] = Pattern(i);
        }
    });
    MakePresent(std::span(memory.get(), kBytes));
    filling.join();
    for (std::size_t i = 0; i < kBytes; ++i) {
        ASSERT_EQ(memory[i], Pattern(i)) << "byte " << i;
    }
}

}  // namespace
}  // namespace tally
