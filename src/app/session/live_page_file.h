// The live game page the scorer chose with Options > Live Page..., kept while
// the program runs and rewritten after every action on the scoring form.
#pragma once

#include <optional>
#include <string>

#include "core/engine/game_state.h"
#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally::app {

class LivePageFile {
  public:
    // A page to write, or none; a new choice is told of its first failure again.
    // A game or team file is refused: each rewrite fails, told once.
    void Choose(std::optional<std::string> path);
    const std::optional<std::string>& path() const { return path_; }

    // Replaces the page (temporary file and rename). A failed write returns its
    // message once; the failures that follow it are silent until a write
    // succeeds, so a folder that is gone never interrupts scoring.
    std::optional<std::string> Rewrite(const Game& game, const GameState& state,
                                       const LeagueOptions& options);

  private:
    std::optional<std::string> path_;
    // A game or team file chosen by mistake is never written over.
    std::optional<std::string> refusal_;
    bool failing_ = false;
};

}  // namespace tally::app
