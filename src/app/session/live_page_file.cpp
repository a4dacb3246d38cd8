#include "app/session/live_page_file.h"

#include <cstdint>
#include <span>
#include <utility>

#include "core/model/file_io.h"
#include "core/model/file_kind.h"
#include "core/reports/live_page.h"

namespace tally::app {

LivePageFile::~LivePageFile() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();  // after the game still waiting is written
    }
}

void LivePageFile::Choose(std::optional<std::string> path) {
    std::optional<std::string> refusal;
    if (path) {
        if (ReplaceVerdict verdict = CheckReplaceable(*path, FileKind::kOther); !verdict.allowed) {
            refusal = std::move(verdict.reason);
        }
    }
    const std::lock_guard lock(mutex_);
    path_ = std::move(path);
    failing_ = false;
    refusal_ = std::move(refusal);
}

std::optional<std::string> LivePageFile::Rewrite(const Game& game, const GameState& state,
                                                 const LeagueOptions& options) {
    {
        const std::lock_guard lock(mutex_);
        if (!path_) {
            return std::nullopt;  // nothing to compose for
        }
    }
    return Replace(game.header, LivePageContent(game, state, options));
}

std::optional<std::string> LivePageFile::Replace(const GameHeader& header,
                                                 std::string_view content) {
    std::unique_lock lock(mutex_);
    if (!path_) {
        return std::nullopt;
    }
    const std::string path = *path_;
    const std::optional<std::string> refusal = refusal_;
    lock.unlock();  // a new choice may be made while this one is written

    std::string page;
    WriteLivePageAround(page, header, content, LivePageFollow::kReload);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(page.data()), page.size());
    const FileResult written =
        refusal ? FileResult::Fail(FileStatus::kCannotOpen, *refusal) : ReplaceFile(path, bytes);

    lock.lock();
    if (path_ != path) {
        return std::nullopt;  // chosen again meanwhile: that page tells its own failures
    }
    const bool toldAlready = failing_;
    failing_ = !written;
    if (written || toldAlready) {
        return std::nullopt;
    }
    return "The live page could not be written: " + written.reason;
}

void LivePageFile::RewriteLater(const Game& game, const GameState& state,
                                const LeagueOptions& options,
                                std::optional<std::uint64_t> edition) {
    {
        const std::lock_guard lock(mutex_);
        if (!path_ && !edition) {
            return;
        }
        waiting_.emplace(Snapshot{game, state, options, edition});
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { WriteWhatComes(); });
        }
    }
    changed_.notify_all();
}

void LivePageFile::OnFailure(FailureHandler onFailure) {
    const std::lock_guard lock(mutex_);
    onFailure_ = std::move(onFailure);
}

void LivePageFile::OnServed(ServedHandler onServed) {
    const std::lock_guard lock(mutex_);
    onServed_ = std::move(onServed);
}

void LivePageFile::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void LivePageFile::WriteWhatComes() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) {
            return;  // stopping, with nothing left to write
        }
        Snapshot snapshot = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        std::optional<LiveWebcast> cast;
        std::optional<std::string> failure;
        if (snapshot.edition) {
            cast = ComposeLiveWebcast(snapshot.game, snapshot.state, snapshot.options);
            failure = Replace(snapshot.game.header, cast->content);
        } else {
            failure = Rewrite(snapshot.game, snapshot.state, snapshot.options);
        }
        lock.lock();
        if (failure && onFailure_) {
            onFailure_(*failure);
        }
        if (cast && onServed_) {
            onServed_(*snapshot.edition, std::move(*cast));
        }
        writing_ = false;
        changed_.notify_all();
    }
}

}  // namespace tally::app
