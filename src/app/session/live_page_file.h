// The live game page the scorer chose with Options > Live Page..., kept while
// the program runs and rewritten after every action on the scoring form.
//
// Design note: RewriteLater hands a copy of the game to a thread of the
// page's own, which composes the page and puts it in place with the synced
// save, so the form never waits for the disk. Only the newest game waiting is
// written (an older one it replaces would only be written over); the writes
// keep their order, and the last is in place before the page is destroyed.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/engine/game_state.h"
#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally::app {

class LivePageFile {
  public:
    // Told, on the page's own thread, the message of a write that failed as
    // Rewrite returns it.
    using FailureHandler = std::function<void(const std::string&)>;

    LivePageFile() = default;
    ~LivePageFile();
    LivePageFile(const LivePageFile&) = delete;
    LivePageFile& operator=(const LivePageFile&) = delete;

    // A page to write, or none; a new choice is told of its first failure again.
    // A game or team file is refused: each rewrite fails, told once.
    void Choose(std::optional<std::string> path);
    const std::optional<std::string>& path() const { return path_; }

    // Replaces the page (temporary file and rename). A failed write returns its
    // message once; the failures that follow it are silent until a write
    // succeeds, so a folder that is gone never interrupts scoring.
    std::optional<std::string> Rewrite(const Game& game, const GameState& state,
                                       const LeagueOptions& options);

    // Rewrite on the page's thread; a failure goes to `onFailure` there.
    // Nothing is copied while no page is chosen.
    void RewriteLater(const Game& game, const GameState& state, const LeagueOptions& options);
    void OnFailure(FailureHandler onFailure);
    // Returns once every rewrite asked for so far is done.
    void Wait();

  private:
    struct Snapshot {
        Game game;
        GameState state;
        LeagueOptions options;
    };
    void WriteWhatComes();

    std::optional<std::string> path_;
    // A game or team file chosen by mistake is never written over.
    std::optional<std::string> refusal_;
    bool failing_ = false;

    // Guards all of the above against the page's thread, and what follows.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Snapshot> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    FailureHandler onFailure_;
    std::thread thread_;  // started by the first RewriteLater
};

}  // namespace tally::app
