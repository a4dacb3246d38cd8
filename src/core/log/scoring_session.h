// The scoring session: what a game being scored does with each of the scorer's
// actions, whatever window drives it. It keeps the game's journal, pairs each
// action with its log line, runs the quick-entry line, saves the game and
// tells its listeners that the game changed.
//
// Design note: an action runs as one unit (Act). Its journal entry opens, the
// engine runs with the session as its view, every line of the action is
// written and synced, and only then is the view told and every game-changed
// listener notified, so nothing shows before it is safe on disk. A refused
// action (a quick line the replay stops) writes nothing and notifies nobody.
// Saving finishes a copy of the game (FinishForSave), so a save in mid-game
// never moves the situation the scorer goes on from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/game_flow.h"
#include "core/entry/ball_on_entry.h"
#include "core/entry/insert_play.h"
#include "core/entry/play_edit.h"
#include "core/entry/play_list_editing.h"
#include "core/entry/to_go_entry.h"
#include "core/log/action_journal.h"
#include "core/model/refusal.h"

namespace tally {

// What the journal keeps of an edit that OK accepted: the play as stored
// before it, and the dialog's form as it opened and as OK took it.
struct AcceptedEdit {
    Play stored;
    EditPlayForm opened;
    EditPlayForm accepted;
};

// The quick-entry line's outcome: refused (the reason, the line kept for
// correction) or recorded, with a note for the status line when there is one.
struct QuickLineOutcome {
    std::optional<std::string> refused;
    std::string note;
};

class ScoringSession final : private ScoringView {
  public:
    // `book` is the game scored (its file `book.game().path`); `scorer` and
    // `clock` answer the scorer's questions, `sound` plays the cues and `view`
    // shows the game after each action. The journal begins on the game's file.
    ScoringSession(Scorebook& book, Prompter& scorer, ClockRecorder& clock, SoundPlayer& sound,
                   ScoringView& view);

    // The entry dialogs of the actions (they ask through journal()); set
    // before the first action.
    void SetEntries(EntryRunner& entries) { entries_ = &entries; }
    // Asks the scorer and notes every answer the journal's lines need.
    ActionJournal& journal() { return journal_; }
    const Scorebook& book() const { return book_; }
    // Why the journal was last not begun or written.
    const std::string& journalFault() const { return journalFault_; }
    // The journal's trouble in one line, or empty while it is whole.
    std::string JournalWarning() const;

    // Told after every action that changed the game, and after Changed().
    void OnGameChanged(std::function<void()> listener);
    // The game changed outside an action (a roster renamed): shown and told.
    void Changed();

    // One action: `action` runs the engine in `world` and returns the action's
    // own log line when it has one; `opener` is a line the action opens with.
    using Action = std::function<std::optional<std::string>(Surroundings& world)>;
    void Act(const Action& action, std::optional<std::string> opener = std::nullopt);

    // The form's actions, each with its line.
    void Start();
    void Possession(Side side);
    void Quarter(bool up);
    void Down(bool up);
    void TimeOut(Side side);
    void Record(PlayKind kind);
    void Delete(PlaySelection selected);
    // `accepted` tells what the dialog's OK took, once it has run.
    void Edit(PlaySelection selected, EditPlayDialog& dialog,
              const std::function<std::optional<AcceptedEdit>()>& accepted);
    ListEdit Insert(PlaySelection selected, InsertPlayChooser& chooser);
    // `dialog` runs the Ball On or To Go dialog and gives its form on OK.
    void BallOn(const std::function<std::optional<BallOnForm>()>& dialog);
    void ToGo(const std::function<std::optional<ToGoForm>()>& dialog);

    // An entry dialog opened by an action: as it opens, on OK, on Cancel.
    void EntryOpens() { journal_.EntryOpens(); }
    void EntryAccepted(const AcceptedEntry& entry);
    void EntryCancelled(const char* verb) { journal_.EntryCancelled(verb); }

    // One line of the scorer's log typed on the quick-entry line.
    QuickLineOutcome EnterQuickLine(std::string_view text);

    // Once as the form starts without a journal: the scorer is told, and asked
    // whether to save the game in another folder (Save As).
    bool AskSaveElsewhere();
    // Quit Game's "Save changes to game?", with Cancel or (closing the window
    // otherwise) without.
    Answer AskToSave(bool withCancel);
    // Save and Save As: the finished game written to `path`, which becomes its
    // file, and a new journal begun on it.
    std::optional<Refusal> SaveTo(const std::string& path);
    // The form closes: with `save` the finished game written to its file;
    // either way the journal goes once nothing can be lost.
    std::optional<Refusal> Close(bool save);

  private:
    // ScoringView, for the engine: noted during an action, shown after it.
    void Refresh() override { refreshed_ = true; }
    void RepaintDown() override {}
    void ShowPossession() override {}
    std::optional<Refusal> SaveFinished(const std::string& path);

    Scorebook& book_;
    SoundPlayer& sound_;
    ScoringView& view_;
    EntryRunner* entries_ = nullptr;
    ActionJournal journal_;
    std::string journalFault_;
    std::vector<std::function<void()>> listeners_;
    bool refreshed_ = false;
};

}  // namespace tally
