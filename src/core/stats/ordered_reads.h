// Reading many files on several threads while their contents are taken in
// file order on the calling thread, so that a pass over games gives exactly
// the figures of a pass that reads them one after another.
//
// Design note: the readers fill the slots of a ring ahead of the taker, each
// claiming a run of items at a time. A slot holds everything its item's
// contents point into and is filled again only after the taker has let it go,
// so memory stays a few slots a job whatever the number of files, and `take`
// sees item i only once items 0..i-1 have been taken. Waking a thread costs
// more than reading a file, so both sides sleep and wake in bulk: the taker
// until half the ring is read (or the last item is), a reader that found the
// ring full until the taker has freed half of it. A ring of a few items, or a
// wake-up for each, left the readers waiting on the slowest file or on the
// taker, and four jobs took longer than one.
//
// A reader the system puts aside for a few milliseconds (a busy machine, a
// thread's first page faults) would hold up every item behind its own. So
// when half the ring is read and the taker's next item still is not, the
// taker reads that item itself into a slot of its own and goes on; the
// reader's slot stays its own until it is done (`busy`), and what it then
// finishes of an item already taken is dropped.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace tally {

// What a reading thread keeps from one item to the next when it needs nothing.
struct NoScratch {};

// `read(i, slot, scratch)` fills a slot with item i, on any thread, with that
// thread's own scratch; `take(i, slot)` is called for i = 0..count-1 in order,
// on the calling thread. The ring holds `slotsPerJob` slots for each job. With
// one job everything runs on the calling thread through one slot.
template <class Slot, class Scratch = NoScratch, class Read, class Take>
void ReadInOrder(std::size_t count, unsigned jobs, std::size_t slotsPerJob, Read read, Take take) {
    if (jobs <= 1 || count <= 1) {
        Slot slot{};
        Scratch scratch{};
        for (std::size_t i = 0; i < count; ++i) {
            read(i, slot, scratch);
            take(i, slot);
        }
        return;
    }
    const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(jobs, count));
    const std::size_t ring = std::max<std::size_t>(slotsPerJob, 4) * threads;
    const std::size_t claimRun =
        std::max<std::size_t>(slotsPerJob / 4, 1);  // items claimed at once
    std::vector<Slot> slots(ring);
    std::vector<char> busy(ring, 0);   // a reader is filling the slot
    std::vector<char> ready(ring, 0);  // the slot holds its item, read and not yet taken
    std::mutex mutex;
    std::condition_variable readable;  // the taker waits here for its next slot
    std::condition_variable writable;  // the readers wait here for free slots
    std::size_t claimed = 0;           // the next item a reader may read
    std::size_t finished = 0;          // items whose reading is over
    std::size_t waiting = 0;           // items read into the ring and not yet taken
    std::size_t taken = 0;             // items the taker has let go of, or is reading itself
    std::size_t readersAsleep = 0;
    bool takerAsleep = false;
    bool stop = false;  // the taker gave up (it threw)
    // Half the ring read lets the taker take its next item, or read it itself.
    const auto takerMayGoOn = [&](std::size_t i) {
        return 2 * waiting >= ring || (ready[i % ring] != 0 && finished == count);
    };

    const auto work = [&] {
        Scratch scratch{};
        while (true) {
            std::size_t first = 0;
            std::size_t last = 0;
            {
                std::unique_lock lock(mutex);
                const auto mayClaim = [&] {
                    return stop || claimed >= count ||
                           (claimed < taken + ring && busy[claimed % ring] == 0);
                };
                if (!mayClaim()) {
                    ++readersAsleep;
                    writable.wait(lock, mayClaim);
                    --readersAsleep;
                }
                if (stop || claimed >= count) {
                    return;
                }
                first = claimed;
                last = first;
                while (last < count && last - first < claimRun && last < taken + ring &&
                       busy[last % ring] == 0) {
                    busy[last % ring] = 1;
                    ++last;
                }
                claimed = last;
            }
            for (std::size_t i = first; i < last; ++i) {
                read(i, slots[i % ring], scratch);
            }
            bool wakeTaker = false;
            bool wakeReaders = false;
            {
                const std::lock_guard lock(mutex);
                for (std::size_t i = first; i < last; ++i) {
                    busy[i % ring] = 0;
                    if (i >= taken) {
                        ready[i % ring] = 1;
                        ++waiting;
                    } else {
                        wakeReaders = readersAsleep > 0;  // the taker read it: the slot is free
                    }
                }
                finished += last - first;
                wakeTaker = takerAsleep && takerMayGoOn(taken);
            }
            if (wakeTaker) {
                readable.notify_one();
            }
            if (wakeReaders) {
                writable.notify_all();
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
    Slot own{};  // where the taker reads an item a reader is late with
    Scratch ownScratch{};
    // The taker lets slots go a quarter of the ring at a time, so that the
    // readers need not wait for it to get through all that was ready.
    const std::size_t mostAtOnce = std::max<std::size_t>(ring / 4, 1);
    for (std::size_t i = 0; i < count;) {
        std::size_t end = i;
        {
            std::unique_lock lock(mutex);
            if (ready[i % ring] == 0) {
                takerAsleep = true;
                readable.wait(lock, [&] { return takerMayGoOn(i); });
                takerAsleep = false;
            }
            if (ready[i % ring] == 0) {
                taken = i + 1;  // its reader, when done, drops it
            }
            while (end < count && end - i < mostAtOnce && ready[end % ring] != 0) {
                ++end;
            }
        }
        if (end == i) {
            read(i, own, ownScratch);
            take(i, own);
            i += 1;
            continue;
        }
        for (std::size_t j = i; j < end; ++j) {
            take(j, slots[j % ring]);
        }
        bool wake = false;
        {
            const std::lock_guard lock(mutex);
            for (std::size_t j = i; j < end; ++j) {
                ready[j % ring] = 0;
            }
            waiting -= end - i;
            taken = end;
            wake = readersAsleep > 0 && 2 * (taken + ring - claimed) >= ring;
        }
        if (wake) {
            writable.notify_all();
        }
        i = end;
    }
}

}  // namespace tally
