// Reading on several threads while taking in order: every item is taken once,
// in order, with what its own read left in the slot, however the reads
// overtake one another; a reader late with an item holds up nothing behind
// it; and a take that throws stops the readers.
#include "core/stats/ordered_reads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tally {
namespace {

struct Slot {
    std::size_t item = 0;
    std::vector<std::size_t> payload;
};

// Every 37th read is slow, so that later items are read before it and wait.
void ReadItem(std::size_t i, Slot& slot) {
    if (i % 37 == 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    slot.item = i;
    slot.payload.assign(1 + i % 5, i);
}

TEST(ReadInOrder, TakesEveryItemInOrderWithItsOwnContents) {
    struct Case {
        std::size_t count;
        unsigned jobs;
        std::size_t slotsPerJob;
    };
    for (const Case c : {Case{0, 4, 4}, Case{1, 4, 4}, Case{3, 8, 1}, Case{500, 1, 4},
                         Case{500, 2, 1}, Case{500, 3, 4}, Case{2000, 8, 32}, Case{2000, 16, 2}}) {
        SCOPED_TRACE(testing::Message() << c.count << " items, " << c.jobs << " jobs, "
                                        << c.slotsPerJob << " slots a job");
        std::size_t next = 0;
        bool contentsRight = true;
        ReadInOrder<Slot>(
            c.count, c.jobs, c.slotsPerJob,
            [](std::size_t i, Slot& slot, NoScratch&) { ReadItem(i, slot); },
            [&](std::size_t i, const Slot& slot) {
                ASSERT_EQ(i, next);
                ++next;
                contentsRight = contentsRight && slot.item == i &&
                                slot.payload == std::vector<std::size_t>(1 + i % 5, i);
            });
        EXPECT_EQ(next, c.count);
        EXPECT_TRUE(contentsRight);
    }
}

TEST(ReadInOrder, AReaderLateWithAnItemHoldsUpNothingBehindIt) {
    // The reader that draws item 5 first stops until item 5 has been taken:
    // the taker must read it itself, and what the late reader then leaves in
    // its slot must not pass for a later item.
    constexpr std::size_t kCount = 300;
    constexpr std::size_t kLate = 5;
    std::mutex mutex;
    std::condition_variable taken;
    bool lateTaken = false;
    bool waitedInVain = false;
    std::atomic<bool> firstRead = true;
    std::size_t next = 0;
    bool contentsRight = true;
    ReadInOrder<Slot>(
        kCount, 2, 4,
        [&](std::size_t i, Slot& slot, NoScratch&) {
            if (i == kLate && firstRead.exchange(false)) {
                std::unique_lock lock(mutex);
                waitedInVain =
                    !taken.wait_for(lock, std::chrono::seconds(10), [&] { return lateTaken; });
            }
            ReadItem(i, slot);
        },
        [&](std::size_t i, const Slot& slot) {
            ASSERT_EQ(i, next);
            ++next;
            contentsRight = contentsRight && slot.item == i &&
                            slot.payload == std::vector<std::size_t>(1 + i % 5, i);
            if (i == kLate) {
                const std::lock_guard lock(mutex);
                lateTaken = true;
                taken.notify_all();
            }
        });
    EXPECT_EQ(next, kCount);
    EXPECT_TRUE(contentsRight);
    EXPECT_FALSE(waitedInVain);
}

TEST(ReadInOrder, ATakeThatThrowsStopsTheReadersAndComesOut) {
    constexpr std::size_t kCount = 100000;
    constexpr std::size_t kThrowsAt = 50;
    std::atomic<std::size_t> reads = 0;
    EXPECT_THROW(ReadInOrder<Slot>(
                     kCount, 4, 4,
                     [&](std::size_t i, Slot& slot, NoScratch&) {
                         ++reads;
                         ReadItem(i, slot);
                     },
                     [](std::size_t i, const Slot&) {
                         if (i == kThrowsAt) {
                             throw std::runtime_error("the visitor gave up");
                         }
                     }),
                 std::runtime_error);
    // The readers never get further ahead than the ring (16 slots) and their runs.
    EXPECT_LT(reads.load(), kThrowsAt + 64);
}

}  // namespace
}  // namespace tally
