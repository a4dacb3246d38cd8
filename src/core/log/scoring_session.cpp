// The scoring session's actions: each one journal entry, its line, then the
// view and the game-changed listeners.
#include "core/log/scoring_session.h"

#include "core/log/log_error.h"
#include "core/log/log_parser.h"
#include "core/log/log_write_back.h"
#include "core/log/log_writer.h"
#include "core/log/quick_entry.h"
#include "core/model/game_save.h"

namespace tally {

namespace {

// Before SetEntries: every entry is cancelled.
class NoEntries final : public EntryRunner {
  public:
    EntryResult RunEntry(PlayKind, Scorebook&) override { return EntryResult::kCancel; }
};

// Stands in until SetEntries runs, so Act can dereference `entries_` without a null check.
NoEntries noEntries;

// Keeps what the replay did on the quick line, for the journal's line.
class QuickLineWriter final : public ReplayObserver {
  public:
    explicit QuickLineWriter(int halfLength) : halfLength_(halfLength) {}
    void ActionDone(const LogLine&, const ReplayedAction& action) override { action_ = action; }
    void LineDone(const LogLine& line, const Scorebook& book, std::optional<std::size_t>) override {
        written = WriteBackLine(line, action_, book.game(), halfLength_);
    }
    std::optional<std::string> written;

  private:
    int halfLength_;
    ReplayedAction action_;
};

// The insert line goes out as its entry opens (or at the action's end without
// one), once the before-or-after answer and the chooser's choice are known.
class NotedChooser final : public InsertPlayChooser {
  public:
    NotedChooser(InsertPlayChooser& chooser, ActionJournal& journal, std::size_t index)
        : chooser_(chooser), journal_(journal), index_(index) {}
    std::optional<InsertChoice> Choose() override {
        const std::optional<InsertChoice> choice = chooser_.Choose();
        // Set before the choice is returned, because the engine can act on the choice only after
        // that and the insert line must precede the entry's. A before-or-after question left
        // unanswered is written as after.
        journal_.SetOpener(InsertLogLine(journal_.insertBefore().value_or(false), index_,
                                         InsertChoiceWord(choice)));
        return choice;
    }

  private:
    InsertPlayChooser& chooser_;
    ActionJournal& journal_;
    std::size_t index_;
};

}  // namespace

// The fault callback writes `journalFault_`, which is declared after `journal_` and so constructed
// later; Start is called from the body, when both exist. A failed start leaves the session
// running, with the reason kept for JournalWarning.
ScoringSession::ScoringSession(Scorebook& book, Prompter& scorer, ClockRecorder& clock,
                               SoundPlayer& sound, ScoringView& view)
    : book_(book),
      sound_(sound),
      view_(view),
      entries_(&noEntries),
      journal_(scorer, clock, [this](const FileResult& r) { journalFault_ = r.reason; }) {
    // The journal begins on the game's file as it is on disk now.
    if (FileResult r = journal_.writer().Start(book_.game().path, book_.options()); !r)
        journalFault_ = r.reason;
}

// Tells two troubles apart: a journal that is not running at all, and one that runs but still has
// lines it could not write. Only the second gives a count, as "1 line is" or "3 lines are".
std::string ScoringSession::JournalWarning() const {
    const JournalWriter& writer = journal_.writer();
    if (!writer.active())
        return "No journal: " + journalFault_ +
               ". A crash loses what is entered; save the game (Save As).";
    if (writer.unwritten() == 0)
        return {};
    const std::string lines = writer.unwritten() == 1
                                  ? std::string("1 line is")
                                  : std::to_string(writer.unwritten()) + " lines are";
    return "The journal could not be written: " + journalFault_ + ". " + lines +
           " not in it yet; save the game.";
}

void ScoringSession::OnGameChanged(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
}

void ScoringSession::Changed() {
    view_.Refresh();
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i]();
}

// The engine gets the session itself as its view, so its Refresh only sets `refreshed_`. The flag
// is cleared first, so that nothing is carried over from before, and read after End to choose
// between a full Changed and a repaint of the down.
void ScoringSession::Act(const Action& action, std::optional<std::string> opener) {
    Surroundings world{journal_, sound_, *entries_, *this};
    refreshed_ = false;
    journal_.Begin(std::move(opener));
    std::optional<std::string> line = action(world);
    journal_.End(std::move(line));
    // The action's lines are on disk: now it may show.
    if (refreshed_) {
        refreshed_ = false;
        Changed();
    } else {
        view_.RepaintDown();
    }
}

void ScoringSession::Start() {
    Act(
        [this](Surroundings& world) {
            ResumeGame(book_, world);
            return std::optional<std::string>();
        },
        "start");
}

void ScoringSession::Possession(Side side) {
    Act([this, side](Surroundings& world) {
        SetPossession(book_, world, side);
        return std::optional<std::string>(PossessionLogLine(side));
    });
}

// The line is the opener because the change of quarter may open an entry, whose line belongs after
// it; the action itself then has none to return.
void ScoringSession::Quarter(bool up) {
    Act(
        [this, up](Surroundings& world) {
            up ? QuarterUp(book_, world) : QuarterDown(book_, world);
            return std::optional<std::string>();
        },
        up ? "quarter up" : "quarter down");
}

void ScoringSession::Down(bool up) {
    Act([this, up](Surroundings& world) {
        up ? DownUp(book_, world) : DownDown(book_, world);
        return std::optional<std::string>(DownLogLine(up));
    });
}

void ScoringSession::TimeOut(Side side) {
    Act([this, side](Surroundings& world) {
        RecordTimeOut(book_, world, side);
        return std::optional<std::string>(TimeOutLogLine(side));
    });
}

// Returns no line: the entry dialog reports through EntryAccepted or EntryCancelled, and the
// journal learns of the play there.
void ScoringSession::Record(PlayKind kind) {
    Act([this, kind](Surroundings& world) {
        RecordPlay(book_, world, kind);
        return std::optional<std::string>();
    });
}

// `selected` may be none, so it is dereferenced only after kChanged; with any other result no line
// is returned.
void ScoringSession::Delete(PlaySelection selected) {
    Act([this, selected](Surroundings& world) -> std::optional<std::string> {
        if (DeletePlay(book_, world, selected).result != ListEditResult::kChanged)
            return std::nullopt;
        return DeleteLogLine(*selected);
    });
}

// `accepted` is asked only after EditPlay has run the dialog. It also supplies the play as stored
// before, since by then the edit has been applied and the line has to name what changed.
void ScoringSession::Edit(PlaySelection selected, EditPlayDialog& dialog,
                          const std::function<std::optional<AcceptedEdit>()>& accepted) {
    Act([&](Surroundings& world) -> std::optional<std::string> {
        if (EditPlay(book_, world, dialog, selected).result != ListEditResult::kChanged)
            return std::nullopt;
        const std::optional<AcceptedEdit> edit = accepted();
        if (!edit)
            return std::nullopt;
        return EditLogLine(book_.game(), *selected, edit->stored, edit->opened, edit->accepted,
                           book_.halfLength());
    });
}

// Passes no opener, as the line depends on answers gathered midway; NotedChooser sets it. `edit`
// is filled through the reference capture, which works because Act runs the action before it
// returns.
ListEdit ScoringSession::Insert(PlaySelection selected, InsertPlayChooser& chooser) {
    ListEdit edit;
    Act([&](Surroundings& world) -> std::optional<std::string> {
        NotedChooser noted(chooser, journal_, selected.value_or(0));
        edit = InsertPlay(book_, world, noted, selected);
        return std::nullopt;
    });
    return edit;
}

// The Surroundings go unused: the callback runs the dialog and the line comes from the form it
// returns. No form means no line, though Act still ends the journal entry and updates the view.
void ScoringSession::BallOn(const std::function<std::optional<BallOnForm>()>& dialog) {
    Act([&](Surroundings&) -> std::optional<std::string> {
        const std::optional<BallOnForm> form = dialog();
        if (!form)
            return std::nullopt;
        return BallOnLogLine(form->homeTicked, form->numberText, book_.halfLength());
    });
}

void ScoringSession::ToGo(const std::function<std::optional<ToGoForm>()>& dialog) {
    Act([&](Surroundings&) -> std::optional<std::string> {
        const std::optional<ToGoForm> form = dialog();
        if (!form)
            return std::nullopt;
        return ToGoLogLine(form->numberText);
    });
}

void ScoringSession::EntryAccepted(const AcceptedEntry& entry) {
    journal_.EntryAccepted(book_.game(), entry, book_.halfLength());
}

// A grammar error is caught before Act, so neither journal nor view is touched. An error from the
// replay comes up inside the action, which drops the entry there and hands the reason out through
// `refused`.
QuickLineOutcome ScoringSession::EnterQuickLine(std::string_view text) {
    LogLine line;
    try {
        line = ParseActionLine(text);
    } catch (const LogError& e) {
        return {GrammarRefusal(text, WithoutLineNumber(e.what())), {}};
    }
    std::vector<std::string> strangers;
    line.strangers = &strangers;
    // A quarter or insert line goes out before the dialog it opens, with the
    // answers it gathers; every other line once the replay has written it back.
    const std::optional<std::string> opener = QuickLineOpener(line);
    std::optional<std::string> refused;
    Act(
        [&](Surroundings& world) -> std::optional<std::string> {
            QuickLineWriter writer(book_.halfLength());
            const ReplayFallback fallback{journal_, world.entries, journal_};
            try {
                ReplayActionLine(line, book_, sound_, *this, fallback, &writer);
            } catch (const LogError& e) {
                // The exception stops here so that Act still reaches End. Begin is called again,
                // now without an opener, and with `refreshed_` false Act only repaints the down.
                refused = WithoutLineNumber(e.what());
                journal_.Begin();    // nothing of a refused line is written...
                refreshed_ = false;  // ...or shown
                return std::nullopt;
            }
            // With an opener the line has already been handed to the journal, so returning the
            // written-back one would record it twice.
            return opener ? std::nullopt : writer.written;
        },
        opener);
    if (refused)
        return {refused, {}};
    std::string note;
    for (const std::string& stranger : strangers)
        note += (note.empty() ? "" : "; ") + stranger;
    return {std::nullopt, note};
}

bool ScoringSession::AskSaveElsewhere() {
    if (journal_.writer().active())
        return false;
    return journal_.AskYesNo(
        "The journal of this game cannot be begun beside its file: " + journalFault_ +
            "\nWithout it a crash loses the plays entered. Save the game "
            "in another folder (Save As)?",
        "Journal", MessageIcon::kWarning);
}

Answer ScoringSession::AskToSave(bool withCancel) {
    constexpr std::string_view kQuestion = "Save changes to game?";
    if (withCancel)
        return journal_.AskYesNoCancel(kQuestion, "Save Game?", MessageIcon::kQuestion);
    return journal_.AskYesNo(kQuestion, "Save Game?", MessageIcon::kQuestion) ? Answer::kYes
                                                                              : Answer::kNo;
}

// The second scorebook is bound to the copied game, so FinishForSave must run before the save for
// its changes to reach the file.
std::optional<Refusal> ScoringSession::SaveFinished(const std::string& path) {
    Game finished = book_.game();
    Scorebook copy(book_, finished);
    FinishForSave(copy);
    return SaveGameFile(finished, path, "Save Game");
}

// The path changes only once the file is written, so a refused save leaves the game and its
// journal on the old file. A journal that cannot start does not fail the save; its reason is kept
// for the warning.
std::optional<Refusal> ScoringSession::SaveTo(const std::string& path) {
    if (std::optional<Refusal> refused = SaveFinished(path))
        return refused;
    book_.game().path = path;
    // The journal now continues the file just saved.
    if (FileResult r = journal_.writer().Start(path, book_.options()); !r) {
        journalFault_ = r.reason;
    } else {
        // The new journal opens with its own start line, written directly and not through Act,
        // because the game has not changed and nothing has to be shown.
        journal_.Begin();
        journal_.End("start");
    }
    return std::nullopt;
}

std::optional<Refusal> ScoringSession::Close(bool save) {
    if (save) {
        if (std::optional<Refusal> refused = SaveFinished(book_.game().path))
            return refused;  // the journal stays: a game in memory is never thrown away
    }
    // Reached only when the save succeeded or was not wanted; discarding sooner would lose the
    // plays if the file could not be written.
    journal_.writer().Discard();
    return std::nullopt;
}

}  // namespace tally
