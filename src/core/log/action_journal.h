// What the scoring form keeps of each action for the game's journal: the
// answers the scorer gives (through a Prompter and a ClockRecorder that pass
// every question on and note the answer), and the lines in the order the
// replay needs them. An opener (the form opening, a quarter change, an
// insert) is queued as soon as the entry it opens appears, so that its line
// comes before the entry's. The action's lines go to the journal together at
// its end, synced before the action shows; an action begun again (a refused
// quick-entry line) drops what it had queued, so none of it reaches the file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/prompter.h"
#include "core/entry/clock_recorder.h"
#include "core/log/journal.h"
#include "core/log/log_writer.h"

namespace tally {

class ActionJournal final : public Prompter, public ClockRecorder {
  public:
    // `prompter` and `clock` answer for the scorer; failures to write go to
    // `failed` (the form warns until the journal is whole again).
    ActionJournal(Prompter& prompter, ClockRecorder& clock,
                  std::function<void(const FileResult&)> failed);

    JournalWriter& writer() { return writer_; }
    const JournalWriter& writer() const { return writer_; }

    // An action begins, dropping whatever an earlier one left queued; an
    // opener names its own line, queued later with the answers it gathers
    // (the kicking team) or as soon as an entry opens.
    void Begin(std::optional<std::string> opener = std::nullopt);
    // An entry dialog opens within the action: a waiting opener goes out first.
    void EntryOpens() { FlushOpener(); }
    // The entry the action opened: accepted (its line) or cancelled.
    void EntryAccepted(const Game& game, const AcceptedEntry& entry, int halfLength);
    void EntryCancelled(const char* verb);
    // The action's own line (time-out, arrows, Ball On, edit...), when it
    // has one; then every line of the action is written.
    void End(std::optional<std::string> line = std::nullopt);

    const LogAnswers& answers() const { return answers_; }
    // The opener's line once it is known (an insert, after its chooser).
    void SetOpener(std::string line) { opener_ = std::move(line); }
    // The answer to "Insert before the play selected?" in this action.
    std::optional<bool> insertBefore() const { return insertBefore_; }

    // Prompter and ClockRecorder: ask the scorer, note the answer.
    void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
    bool AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) override;
    Answer AskYesNoCancel(std::string_view text, std::string_view title, MessageIcon icon) override;
    TeamChoice ChooseTeam(std::string_view caption, Side preselected) override;
    std::optional<RecordTimeForm> RecordTime(const RecordTimeForm& opened) override;

  private:
    void Queue(std::string line);
    void FlushOpener();

    Prompter& prompter_;
    ClockRecorder& clock_;
    std::function<void(const FileResult&)> failed_;
    JournalWriter writer_;
    std::optional<std::string> opener_;
    std::vector<std::string> queued_;  // the action's lines, in the order replay needs
    LogAnswers answers_;
    std::optional<bool> insertBefore_;
};

}  // namespace tally
