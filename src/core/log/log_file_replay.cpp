// Replaying a log file on two threads, the one that reads it and the caller's.
//
// Design note: a thread reads and checks the log's lines and hands the action
// lines over in batches; the calling thread replays them as they come. The
// reading always runs to the end of the file, because a malformed line
// anywhere is told before any line that could not be replayed: a fault of the
// replay is kept until the reading is done, and is told only if the reading
// found none. The set-up lines all come before the first action, so those the
// first batch comes with are the log's. Batches the replay is done with go
// back to the reading thread to be freed, so the log is never held whole.
// While the replay lags behind, the reading thread also makes present the
// fresh pages its next plays go into: page faults were a quarter of the
// replaying thread's time, and only that thread waits for them then.
#include "core/log/log_file_replay.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "core/log/log_parser.h"
#include "core/model/prefault.h"

namespace tally {

namespace {

// Enough that handing over costs nothing beside the lines themselves, and
// few enough (64 KiB) that a batch done with is memory the next ones reuse.
constexpr std::size_t kBatchLines = 512;
// About the plays of two batches: made present ahead of the replay.
constexpr std::size_t kRoomAheadBytes = 512 * 1024;

class Handover final : public ActionLines {
  public:
    explicit Handover(std::size_t expected) : expected_(expected) {}

    // ---------------------------------------------------------- reading thread
    // `setUp` is the set-up lines, given with the first batch.
    void Give(std::vector<LogLine> batch, const ScorersLog* setUp) {
        std::vector<std::vector<LogLine>> done;
        bool behind = false;
        {
            const std::lock_guard lock(mutex_);
            if (setUp != nullptr && !setUp_) {
                setUp_ = *setUp;
            }
            given_.push_back(std::move(batch));
            done.swap(done_);
            behind = given_.size() > 1;  // the batch given before is not yet taken
        }
        changed_.notify_one();
        // Freed here, by the thread that made them: their memory goes
        // straight to the lines it reads next.
        done.clear();
        if (behind) {
            MakeRoom();
        }
    }
    void End(FileResult result, std::exception_ptr fault) {
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
            result_ = std::move(result);
            fault_ = std::move(fault);
        }
        changed_.notify_one();
    }

    // ---------------------------------------------------------- replaying thread
    // The set-up lines once known; null when the reading failed first.
    const ScorersLog* WaitForSetUp() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return setUp_ || ended_; });
        return setUp_ && !failed() ? &*setUp_ : nullptr;
    }

    const LogLine* At(std::size_t i) override {
        while (i >= end_) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return !given_.empty() || ended_; });
            if (given_.empty() || failed()) {
                return nullptr;  // the end of the log, or of a reading that failed
            }
            for (std::vector<LogLine>& batch : given_) {
                held_.push_back({end_, std::move(batch)});
                end_ += held_.back().lines.size();
            }
            given_.clear();
        }
        // A replay goes forward and looks back one line at most: the batches
        // before line i - 1 are done with, and their memory serves the lines
        // still to come, so a long log is never held whole.
        while (held_.size() > 1 && held_.front().first + held_.front().lines.size() < i) {
            std::unique_lock lock(mutex_);
            if (!ended_) {
                done_.push_back(std::move(held_.front().lines));
            }
            lock.unlock();
            held_.pop_front();  // freed here once the reading thread has made its last
        }
        for (const Batch& batch : held_) {
            if (i < batch.first + batch.lines.size()) {
                return &batch.lines[i - batch.first];
            }
        }
        return nullptr;  // not reached: line i is in the last batch at the latest
    }
    std::size_t Expected() const override { return expected_; }
    void RoomAhead(std::span<std::byte> room, const std::atomic<std::size_t>* filled) override {
        const std::lock_guard lock(roomMutex_);
        room_ = room;
        filled_ = filled;
        present_ = 0;
    }

    // After the reading thread is joined: why the reading failed, if it did.
    const FileResult& result() const { return result_; }
    const std::exception_ptr& fault() const { return fault_; }

  private:
    bool failed() const { return ended_ && (fault_ || !result_); }

    // While the replay lags behind the reading, the reading thread makes the
    // room just ahead of it present, so its first stores there take no page
    // faults; the replay's own thread takes them while it waits for lines.
    void MakeRoom() {
        const std::lock_guard lock(roomMutex_);
        if (filled_ == nullptr) {
            return;
        }
        const std::size_t filled = filled_->load(std::memory_order_relaxed);
        const std::size_t from = std::min(room_.size(), std::max(present_, filled));
        const std::size_t to = std::min(room_.size(), filled + kRoomAheadBytes);
        if (to > from) {
            MakePresent(room_.subspan(from, to - from));
            present_ = to;
        }
    }

    const std::size_t expected_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // Guarded by the mutex.
    std::optional<ScorersLog> setUp_;
    std::vector<std::vector<LogLine>> given_;
    std::vector<std::vector<LogLine>> done_;  // replayed, for the reading thread to free
    bool ended_ = false;
    FileResult result_ = FileResult::Ok();
    std::exception_ptr fault_;
    // The replaying thread's own: the batches not yet done with, in order.
    struct Batch {
        std::size_t first = 0;  // the index of its first line
        std::vector<LogLine> lines;
    };
    std::deque<Batch> held_;
    std::size_t end_ = 0;  // one past the last line held
    // The replay's room, made present by the reading thread up to present_.
    std::mutex roomMutex_;
    std::span<std::byte> room_;
    const std::atomic<std::size_t>* filled_ = nullptr;
    std::size_t present_ = 0;
};

void ReadAndHandOver(const std::string& path, Handover& handover) {
    ScorersLogReader reader;
    reader.LeaveActionTextsOut();  // nothing here shows a line as written
    bool first = true;
    const auto give = [&](const ScorersLog& setUp) {
        std::vector<LogLine> batch = reader.TakeActions();
        reader.Expect(kBatchLines);
        handover.Give(std::move(batch), first ? &setUp : nullptr);
        first = false;
    };
    try {
        const FileResult read = ReadScorersLogLines(path, reader, [&] {
            if (reader.log().actions.size() >= kBatchLines) {
                give(reader.log());
            }
        });
        if (!read) {
            handover.End(read, nullptr);
            return;
        }
        std::vector<LogLine> rest = reader.TakeActions();
        const ScorersLog finished = std::move(reader).Finish();
        handover.Give(std::move(rest), first ? &finished : nullptr);
        handover.End(FileResult::Ok(), nullptr);
    } catch (...) {
        handover.End(FileResult::Ok(), std::current_exception());
    }
}

}  // namespace

FileResult ReplayScorersLogFile(const std::string& path, const std::filesystem::path& folder,
                                ReplayedGame& replayed) {
    std::error_code sizeUnknown;  // a pipe or a device: room is made as the lines come
    const std::uintmax_t size = std::filesystem::file_size(path, sizeUnknown);
    Handover handover(sizeUnknown ? 0 : ExpectedLogLines(size));
    std::exception_ptr replayFault;
    {
        std::jthread reading;
        try {
            reading = std::jthread([&] { ReadAndHandOver(path, handover); });
        } catch (const std::system_error&) {
            ReadAndHandOver(path, handover);  // no thread to be had: all read first
        }
        try {
            if (const ScorersLog* setUp = handover.WaitForSetUp()) {
                replayed = ReplayLoggedActions(*setUp, handover, folder);
            }
        } catch (...) {
            replayFault = std::current_exception();
        }
    }  // joined: the whole file has been read
    if (handover.fault()) {
        std::rethrow_exception(handover.fault());
    }
    if (!handover.result()) {
        return handover.result();
    }
    if (replayFault) {
        std::rethrow_exception(replayFault);
    }
    return FileResult::Ok();
}

}  // namespace tally
