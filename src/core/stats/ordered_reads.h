// Reading many files on several threads while their contents are taken in
// file order on the calling thread, so that a pass over games gives exactly
// the figures of a pass that reads them one after another.
//
// Design note: the reading threads fill the slots of a ring a few items ahead
// of the taker. A slot holds everything its item's contents point into (the
// file's bytes, say) and is read again only after the taker has let it go, so
// memory stays a few games whatever the number of files, each slot's buffers
// are reused, and `take` sees item i only once items 0..i-1 have been taken.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace tally {

// `read(i, slot)` fills a slot with item i, on any thread; `take(i, slot)` is
// called for i = 0..count-1 in order, on the calling thread. With one job
// everything runs on the calling thread.
template <class Slot, class Read, class Take>
void ReadInOrder(std::size_t count, unsigned jobs, Read read, Take take) {
    if (jobs <= 1 || count <= 1) {
        Slot slot{};
        for (std::size_t i = 0; i < count; ++i) {
            read(i, slot);
            take(i, slot);
        }
        return;
    }
    const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(jobs, count));
    const std::size_t ring = 2 * static_cast<std::size_t>(threads);  // each slot holds a file
    std::vector<Slot> slots(ring);
    std::vector<char> ready(ring, 0);
    std::mutex mutex;
    std::condition_variable readable;  // the taker waits here for its next slot
    std::condition_variable writable;  // the readers wait here for a free slot
    std::size_t claimed = 0;           // the next item a thread may read
    std::size_t finished = 0;          // items read
    std::size_t waiting = 0;           // items read and not yet taken
    std::size_t taken = 0;             // items the taker has let go
    bool takerAsleep = false;
    bool stop = false;  // the taker gave up (it threw)
    // The taker, once it ran out of items, sleeps until half the ring is read
    // (or the last item is): a wake-up per item would cost more than the item.
    const auto enoughToWake = [&](std::size_t i) {
        return ready[i % ring] != 0 && (2 * waiting >= ring || finished == count);
    };

    const auto work = [&] {
        while (true) {
            std::size_t i = 0;
            {
                std::unique_lock lock(mutex);
                writable.wait(lock,
                              [&] { return stop || claimed >= count || claimed < taken + ring; });
                if (stop || claimed >= count) {
                    return;
                }
                i = claimed++;
            }
            read(i, slots[i % ring]);
            bool wake = false;
            {
                const std::lock_guard lock(mutex);
                ready[i % ring] = 1;
                ++finished;
                ++waiting;
                wake = takerAsleep && enoughToWake(taken);
            }
            if (wake) {
                readable.notify_one();
            }
        }
    };
    std::vector<std::thread> pool;
    // Joined on every way out, a throwing `take` included.
    struct Joiner {
        std::vector<std::thread>& pool;
        std::mutex& mutex;
        std::condition_variable& writable;
        bool& stop;
        ~Joiner() {
            {
                const std::lock_guard lock(mutex);
                stop = true;
            }
            writable.notify_all();
            for (std::thread& t : pool) {
                t.join();
            }
        }
    } joiner{pool, mutex, writable, stop};
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back(work);
    }
    for (std::size_t i = 0; i < count; ++i) {
        {
            std::unique_lock lock(mutex);
            if (ready[i % ring] == 0) {
                takerAsleep = true;
                readable.wait(lock, [&] { return enoughToWake(i); });
                takerAsleep = false;
            }
        }
        take(i, slots[i % ring]);
        {
            const std::lock_guard lock(mutex);
            ready[i % ring] = 0;
            --waiting;
            taken = i + 1;
        }
        writable.notify_one();  // one slot came free: one reader may go on
    }
}

}  // namespace tally
