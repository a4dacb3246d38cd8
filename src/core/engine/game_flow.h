// The game flow: recording a play or a time-out, the start-of-half
// question, resuming a game, the quarter and down buttons and possession. These
// are the operations that reach a person, the speaker or the form, through the
// interfaces gathered in `Surroundings`.
#pragma once

#include <string_view>

#include "core/engine/entry_runner.h"
#include "core/engine/prompter.h"
#include "core/engine/scorebook.h"
#include "core/engine/scoring_view.h"
#include "core/engine/sound_player.h"

namespace tally {

// What the engine needs from the program around it. The desktop program passes
// its message boxes, wave player, entry dialogs and scoring form; the
// command-line tool and the scorer's log a scripted prompter, NoSound, its
// entry rules and NoScoringView; the tests scripted and recording fakes.
// The referenced objects must outlive every call that is given them.
struct Surroundings {
    Prompter& prompter;
    SoundPlayer& sound;
    EntryRunner& entries;
    ScoringView& view;
};

enum class RecordResult {
    kRefused,    // the command's guard showed its message; nothing changed
    kCancelled,  // the entry was cancelled; nothing changed
    kRecorded,   // the play was appended and PostPlayAdjust applied
};

// The shared flow of the seven entry commands: guard, sound cue,
// NewPlayTemplate, the entry, and on OK append + PostPlayAdjust + Refresh.
RecordResult RecordPlay(Scorebook& book, Surroundings& world, PlayKind kind);

// Records a time-out of `side` (never refused, even with none left).
void RecordTimeOut(Scorebook& book, Surroundings& world, Side side);

// The start-of-half question: sets first and 10 at the kick-off yard line,
// asks who kicks off and, when a team is chosen, starts the kick off at once.
// Returns the answer.
TeamChoice AskKickingTeam(Scorebook& book, Surroundings& world, std::string_view question,
                          Side preselected);

// Sets GameState when scoring of `book`'s game starts or resumes; asks who
// kicks off for a game without plays, or at a third quarter without its kick
// off. Ends with Refresh. The quarter label is set to match the resumed quarter.
void ResumeGame(Scorebook& book, Surroundings& world);

// Quarter Up; into an overtime period without plays yet, the period starts as
// the league's overtime option says.
void QuarterUp(Scorebook& book, Surroundings& world);
void QuarterDown(Scorebook& book, Surroundings& world);
void DownUp(Scorebook& book, Surroundings& world);
void DownDown(Scorebook& book, Surroundings& world);
void SetPossession(Scorebook& book, Surroundings& world, Side side);

// The engine's part of the form's Refresh: RecomputeScores (for a view that
// shows the score), store the GameState spot into the game's savedSpot, then
// the view's Refresh.
void Refresh(Scorebook& book, Surroundings& world);

}  // namespace tally
