// Running the entry for one kind of play: the modal entry dialog (rush, pass,
// kick off, punt, field goal, penalty) in the desktop program, a scripted play
// in the scorer's log and tests.
#pragma once

namespace tally {

class Scorebook;

// The seven entry commands of the scoring form (`RecordPlay`).
enum class PlayKind {
    kKickOff,
    kPunt,
    kFieldGoal,  // also the extra point while a conversion try is pending
    kRush,       // also the two-point rush
    kPass,       // also the two-point pass
    kOffensivePenalty,
    kDefensivePenalty,
};

enum class EntryResult { kOk, kCancel };

class EntryRunner {
  public:
    virtual ~EntryRunner() = default;
    // Runs the entry for `kind` on `book`'s play being built (already filled by
    // `NewPlayTemplate`). On OK the entry has filled the play and written the new
    // down, to go and spot into `book.state`, and cleared the game's
    // `kickOffPending` where its kind of play does; on Cancel it has changed nothing.
    virtual EntryResult RunEntry(PlayKind kind, Scorebook& book) = 0;
};

}  // namespace tally
