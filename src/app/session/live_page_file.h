// The live game page the scorer chose with Options > Live Page..., kept while
// the program runs and rewritten after every action on the scoring form; and,
// while the game is served, the webcast the server answers with.
//
// Design note: RewriteLater hands a copy of the game to a thread of the
// page's own, which composes the page and puts it in place with the synced
// save, so the form never waits for the disk; while served it composes the
// webcast with it, the page's content once for both, and hands it on. Only
// the newest game waiting is composed (an older one it replaces would only be
// written over); the writes and the webcasts keep their order, and the last
// write is in place before the page is destroyed.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "core/engine/game_state.h"
#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/reports/live_webcast.h"

namespace tally::app {

class LivePageFile {
  public:
    // Told, on the page's own thread, the message of a write that failed as
    // Rewrite returns it.
    using FailureHandler = std::function<void(const std::string&)>;
    // Given, on the page's thread, each webcast composed for the server with
    // the number RewriteLater was asked for it with.
    using ServedHandler = std::function<void(std::uint64_t edition, LiveWebcast cast)>;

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

    // Rewrite on the page's thread; a failure goes to `onFailure` there. With
    // an `edition` (the game is served), the webcast is composed there too and
    // goes to `onServed` with it. Nothing is copied while neither is asked for.
    void RewriteLater(const Game& game, const GameState& state, const LeagueOptions& options,
                      std::optional<std::uint64_t> edition = std::nullopt);
    void OnFailure(FailureHandler onFailure);
    void OnServed(ServedHandler onServed);
    // Returns once every rewrite and webcast asked for so far is done.
    void Wait();

  private:
    struct Snapshot {
        Game game;
        GameState state;
        LeagueOptions options;
        std::optional<std::uint64_t> edition;
    };
    void WriteWhatComes();
    // Puts the page around `content` in place; what Rewrite returns.
    std::optional<std::string> Replace(const GameHeader& header, std::string_view content);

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
    ServedHandler onServed_;
    std::thread thread_;  // started by the first RewriteLater
};

}  // namespace tally::app
