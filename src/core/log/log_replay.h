// Replaying a scorer's log through the engine and the entry forms: the game it
// records, ready to be saved, or the first line that could not be replayed.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

#include "core/engine/entry_runner.h"
#include "core/engine/prompter.h"
#include "core/engine/scorebook.h"
#include "core/engine/scoring_view.h"
#include "core/engine/sound_player.h"
#include "core/entry/clock_recorder.h"
#include "core/log/log_line.h"
#include "core/log/log_writer.h"
#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally {

// What the scorer did on one action line, as the log writer takes it: the
// situation the line started from, the entry or edit form as it opened and as
// OK took it, and the answers given.
struct ReplayedAction {
    GameState before;
    std::optional<AcceptedEntry> entry;
    std::optional<Play> edited;  // the play as the Edit Play dialog opened on it
    std::optional<EditPlayForm> editOpened;
    std::optional<EditPlayForm> editAccepted;
    LogAnswers answers;
};

// Told after each action line of the log has been replayed.
class ReplayObserver {
  public:
    virtual ~ReplayObserver() = default;
    // Before LineDone, what the line did.
    virtual void ActionDone(const LogLine&, const ReplayedAction&) {}
    // `play` is the index of the play the line recorded, inserted or edited.
    virtual void LineDone(const LogLine& line, const Scorebook& book,
                          std::optional<std::size_t> play) = 0;
};

// Who answers what a quick-entry line leaves open: the questions it does not
// answer, the Record Time step it gives no clock, an entry it opens (a
// quarter up opening the kick off). Refusals and messages are never passed
// on: they stop the line, which records nothing.
struct ReplayFallback {
    Prompter& prompter;
    EntryRunner& entries;
    ClockRecorder& clock;
};

struct ReplayedGame {
    Game game;
    LeagueOptions options;
};

// The action lines a replay takes in turn: a parsed log's, or those of a log
// file still being read.
class ActionLines {
  public:
    virtual ~ActionLines() = default;
    // Action line `i` (0-based), or null past the last; may wait until it is read.
    virtual const LogLine* At(std::size_t i) = 0;
    // About how many there are, for room ahead.
    virtual std::size_t Expected() const = 0;
    // The memory the replay's plays go into, in order, and how many of its
    // bytes they fill so far, kept up to date as the replay goes: lines read
    // on a thread of their own may have the fresh pages just ahead made
    // present there, never written. An empty `room` takes it back; `filled` is
    // not read once the call returns.
    virtual void RoomAhead(std::span<std::byte> room, const std::atomic<std::size_t>* filled) {
        (void)room;
        (void)filled;
    }
};

// Sets the game up from the log's top lines (team files relative to `folder`)
// and replays every action, each question answered from the line that was
// being replayed when it was asked. Ends as Quit Game does before saving.
// Throws LogError at the first line that cannot be replayed.
ReplayedGame ReplayScorersLog(const ScorersLog& log, const std::filesystem::path& folder,
                              ReplayObserver* observer = nullptr);
// The same with the game set up from `setUp`'s top lines and the actions taken from `lines`.
ReplayedGame ReplayLoggedActions(const ScorersLog& setUp, ActionLines& lines,
                                 const std::filesystem::path& folder,
                                 ReplayObserver* observer = nullptr);

// One action line replayed onto `book` as it stands, through the same code as
// a whole log, with `sound` and `view` the form's own: the quick-entry line.
// Throws LogError ("line N: ...") when the line is refused; neither the game
// nor anything else of `book` has then changed.
void ReplayActionLine(const LogLine& line, Scorebook& book, SoundPlayer& sound, ScoringView& view,
                      const ReplayFallback& fallback, ReplayObserver* observer = nullptr);

}  // namespace tally
