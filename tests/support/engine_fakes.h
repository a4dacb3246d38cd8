// Test stand-ins for the engine's surroundings: a sound player and a scoring
// view that record what they were told, an entry runner that runs scripted
// entries in order, and a bundle of all four with a ScriptedPrompter.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/engine/game_flow.h"
#include "engine_printers.h"
#include "scripted_prompter.h"

namespace tally::testing {

class RecordingSound : public SoundPlayer {
  public:
    void PlayCue(int cue) override { cues.push_back(cue); }
    std::vector<int> cues;
};

class RecordingView : public ScoringView {
  public:
    void Refresh() override { ++refreshes; }
    void RepaintDown() override { ++downRepaints; }
    void ShowPossession() override { ++possessionRepaints; }
    int refreshes = 0;
    int downRepaints = 0;
    int possessionRepaints = 0;
};

// Runs scripted entries in order. Each entry names the kind of play it expects
// and does what the entry dialog would do on OK (fill book.play, write
// book.state, clear kickOffPending) before answering. An entry that was not
// scripted, or of another kind, fails the test and answers Cancel.
class ScriptedEntryRunner : public EntryRunner {
  public:
    using Entry = std::function<EntryResult(Scorebook&)>;

    ScriptedEntryRunner() = default;
    ScriptedEntryRunner(const ScriptedEntryRunner&) = delete;
    ScriptedEntryRunner& operator=(const ScriptedEntryRunner&) = delete;
    ~ScriptedEntryRunner() override;

    ScriptedEntryRunner& Expect(PlayKind kind, Entry entry);
    // An entry the scorer cancels.
    ScriptedEntryRunner& ExpectCancel(PlayKind kind);

    EntryResult RunEntry(PlayKind kind, Scorebook& book) override;

    std::vector<PlayKind> ran;  // every kind asked for, in order
    std::size_t pending() const { return script_.size(); }
    void VerifyDone();

  private:
    std::deque<std::pair<PlayKind, Entry>> script_;
};

const char* PlayKindName(PlayKind kind);

// The four fakes together, and the Surroundings that refer to them.
struct FakeSurroundings {
    ScriptedPrompter prompter;
    RecordingSound sound;
    ScriptedEntryRunner entries;
    RecordingView view;
    Surroundings world{prompter, sound, entries, view};
};

}  // namespace tally::testing
