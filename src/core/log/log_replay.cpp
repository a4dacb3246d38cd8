#include "core/log/log_replay.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/game_flow.h"
#include "core/entry/down_and_distance.h"
#include "core/entry/entry_services.h"
#include "core/entry/insert_play.h"
#include "core/entry/kick_off_entry.h"
#include "core/entry/play_edit.h"
#include "core/log/log_edit.h"
#include "core/log/log_entries.h"
#include "core/log/log_error.h"
#include "core/log/log_grammar.h"
#include "core/log/log_setup.h"

namespace tally {

namespace {

std::optional<PlayKind> EntryKindOf(std::string_view verb) {
    if (verb == "kick-off")
        return PlayKind::kKickOff;
    if (verb == "punt")
        return PlayKind::kPunt;
    if (verb == "field-goal" || verb == "extra-point")
        return PlayKind::kFieldGoal;
    if (verb == "rush")
        return PlayKind::kRush;
    if (verb == "pass")
        return PlayKind::kPass;
    if (verb == "offensive-penalty")
        return PlayKind::kOffensivePenalty;
    if (verb == "defensive-penalty")
        return PlayKind::kDefensivePenalty;
    return std::nullopt;
}

std::optional<InsertChoice> InsertChoiceOf(std::string_view play) {
    if (play == "kick-off")
        return InsertChoice::kKickOff;
    if (play == "punt")
        return InsertChoice::kPunt;
    if (play == "field-goal")
        return InsertChoice::kFieldGoal;
    if (play == "extra-point")
        return InsertChoice::kExtraPoint;
    if (play == "rush")
        return InsertChoice::kRush;
    if (play == "pass")
        return InsertChoice::kPass;
    if (play == "offensive-penalty")
        return InsertChoice::kOffensivePenalty;
    if (play == "defensive-penalty")
        return InsertChoice::kDefensivePenalty;
    if (play == "home-time-out")
        return InsertChoice::kHomeTimeOut;
    if (play == "visitor-time-out")
        return InsertChoice::kVisitorTimeOut;
    if (play == "none")
        return InsertChoice::kNothing;
    return std::nullopt;  // cancel
}

// The plays' room offered to the lines while the replay fills it, and
// taken back however the replay ends.
class RoomGiven {
  public:
    RoomGiven(ActionLines& lines, std::vector<Play>& plays) : lines_(lines), plays_(plays) {
        Offer();
    }
    ~RoomGiven() { lines_.RoomAhead({}, nullptr); }
    RoomGiven(const RoomGiven&) = delete;
    RoomGiven& operator=(const RoomGiven&) = delete;

    // After each line: how far the plays reach, in a new room if they outgrew theirs.
    void Note() {
        if (plays_.data() != offered_) {
            Offer();
        }
        filled_.store(plays_.size() * sizeof(Play), std::memory_order_relaxed);
    }

  private:
    void Offer() {
        offered_ = plays_.data();
        filled_.store(plays_.size() * sizeof(Play), std::memory_order_relaxed);
        lines_.RoomAhead(std::as_writable_bytes(std::span(plays_.data(), plays_.capacity())),
                         &filled_);
    }

    ActionLines& lines_;
    std::vector<Play>& plays_;
    const Play* offered_ = nullptr;
    std::atomic<std::size_t> filled_{0};
};

// Stands in for the scorer: every message, question, entry dialog and chooser
// is answered from the log line being replayed. An entry opened by a line that
// is not an entry line (start, quarter, insert) takes the next line.
class Replayer final : public Prompter,
                       public EntryRunner,
                       public ClockRecorder,
                       public InsertPlayChooser,
                       public EditPlayDialog {
  public:
    Replayer(ActionLines& lines, Scorebook& book, SoundPlayer& sound, ScoringView& view,
             ReplayObserver* observer, const ReplayFallback* fallback = nullptr)
        : lines_(lines),
          book_(book),
          observer_(observer),
          sound_(sound),
          view_(view),
          fallback_(fallback) {}

    // One action line onto the book as it stands (the quick-entry line).
    void ReplayOne() {
        BeginLine();
        Dispatch();
        FinishLine();
    }

    void ReplayAll() {
        // An action line records at most one play: the list is never moved as it grows.
        std::vector<Play>& plays = book_.game().plays;
        plays.reserve(plays.size() + lines_.Expected());
        {
            RoomGiven room(lines_, plays);
            while (lines_.At(next_) != nullptr) {
                BeginLine();
                Dispatch();
                FinishLine();
                room.Note();
            }
        }
        // As every save of the scoring form does, the scores counted in the
        // same pass: the replay kept none.
        FinishForSave(book_, true);
    }

    // ------------------------------------------------------------ Prompter
    void ShowMessage(std::string_view text, std::string_view title, MessageIcon) override {
        throw Fault("\"" + std::string(text) + "\" (" + std::string(title) + ")");
    }

    bool AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) override {
        if (verbAnswer_ && verbAnswer_->first == text) {
            const bool yes = verbAnswer_->second;
            verbAnswer_.reset();
            return yes;
        }
        const char* key = text == kDidPlayResultInFirstDown ? "first-down"
                          : text == kTakeFiveYardPenalty    ? "rekick"
                                                            : nullptr;
        const std::optional<std::string> answer = key ? Answer(key) : std::nullopt;
        if (!answer && fallback_ != nullptr) {
            const bool yes = fallback_->prompter.AskYesNo(text, title, icon);
            (key == std::string_view("rekick") ? action_.answers.rekick
                                               : action_.answers.firstDown) = yes;
            return yes;
        }
        if (!answer)
            Unanswered(text, title);
        const bool yes = *answer == "yes";
        (key == std::string_view("rekick") ? action_.answers.rekick : action_.answers.firstDown) =
            yes;
        return yes;
    }

    tally::Answer AskYesNoCancel(std::string_view text, std::string_view title,
                                 MessageIcon icon) override {
        if (fallback_ != nullptr)
            return fallback_->prompter.AskYesNoCancel(text, title, icon);
        Unanswered(text, title);
    }

    TeamChoice ChooseTeam(std::string_view caption, Side preselected) override {
        const std::optional<std::string> answer = Answer("kicking");
        if (!answer && fallback_ != nullptr) {
            action_.answers.kicking = fallback_->prompter.ChooseTeam(caption, preselected);
            return *action_.answers.kicking;
        }
        if (!answer)
            Unanswered(caption, {});
        const TeamChoice choice = *answer == "home"      ? TeamChoice::kHome
                                  : *answer == "visitor" ? TeamChoice::kVisitor
                                                         : TeamChoice::kCancel;
        action_.answers.kicking = choice;
        return choice;
    }

    // ------------------------------------------------------------ EntryRunner
    EntryResult RunEntry(PlayKind kind, Scorebook& book) override {
        if (!rule_->entry || entryTaken_) {
            // The entry was opened by this line; the next line fills it.
            const std::string verb = EntryVerb(kind, book.conversionPending());
            if (lines_.At(next_) == nullptr && fallback_ != nullptr) {
                // A quick line that opens an entry (a quarter up) leaves it to the dialog.
                return fallback_->entries.RunEntry(kind, book);
            }
            FinishLine();
            if (lines_.At(next_) == nullptr) {
                throw Fault("the " + verb + " entry opens here, but the log ends");
            }
            BeginLine();
            if (line_->verb != verb) {
                throw Fault("the " + verb + " entry is open: expected a " + verb + " line");
            }
        }
        const std::string verb = EntryVerb(kind, book.conversionPending());
        if (line_->verb != verb) {
            if (kind == PlayKind::kFieldGoal) {
                throw Fault(book.conversionPending()
                                ? "a try for point is due: the kick is an extra-point"
                                : "no try for point is due: the kick is a field-goal");
            }
            throw Fault("the " + verb + " entry is open: expected a " + verb + " line");
        }
        entryTaken_ = true;
        if (!line_->words.empty())
            return EntryResult::kCancel;  // "cancel"
        EntryServices services{*this, sound_, *this};
        if (observer_ == nullptr) {
            // Nobody reads the forms as they opened and closed: they are not copied.
            if (!RunEntryLine(kind, *line_, book, services, nullptr))
                throw Fault("the entry stayed open");
            return EntryResult::kOk;
        }
        AcceptedEntry accepted;
        if (!RunEntryLine(kind, *line_, book, services, &accepted))
            throw Fault("the entry stayed open");
        action_.entry = std::move(accepted);
        return EntryResult::kOk;
    }

    // ------------------------------------------------------------ ClockRecorder
    std::optional<RecordTimeForm> RecordTime(const RecordTimeForm& opened) override {
        const std::optional<std::string> clock = Answer("clock");
        if (!clock && fallback_ != nullptr) {
            action_.answers.clock = fallback_->clock.RecordTime(opened);
            return *action_.answers.clock;
        }
        if (!clock)
            Unanswered("Record Time", {});
        std::optional<RecordTimeForm> form;  // "-": closed without OK
        if (*clock != "-") {
            const std::size_t colon = clock->find(':');
            form = RecordTimeForm{clock->substr(0, colon), clock->substr(colon + 1)};
        }
        action_.answers.clock = form;
        return form;
    }

    // ------------------------------------------------------------ InsertPlayChooser
    std::optional<InsertChoice> Choose() override {
        const std::optional<std::string> play = line_->Value("play");
        if (!play)
            throw Fault("insert names no play= (the choice of the Insert Play dialog)");
        return InsertChoiceOf(*play);
    }

    // ------------------------------------------------------------ EditPlayDialog
    bool Run(Scorebook& book) override {
        action_.edited = book.play;
        EditPlayForm opened;
        EditPlayForm accepted;
        if (!RunEditLine(*line_, book, *this, sound_, &opened, &accepted))
            throw Fault("the Edit Play dialog stayed open");
        action_.editOpened = std::move(opened);
        action_.editAccepted = std::move(accepted);
        return true;
    }

  private:
    [[noreturn]] void Unanswered(std::string_view text, std::string_view title) {
        std::string what = "unanswered question \"" + std::string(text) + "\"";
        if (!title.empty())
            what += " (" + std::string(title) + ")";
        throw Fault(what);
    }

    LogError Fault(const std::string& what) const { return LogError(line_->number, what); }

    // The line's answer to a question, noted as asked.
    std::optional<std::string> Answer(const char* key) {
        asked_.push_back(key);
        return line_->Value(key);
    }

    void BeginLine() {
        line_ = lines_.At(next_++);
        rule_ = FindVerbRule(line_->verb);
        asked_.clear();
        touched_.reset();
        entryTaken_ = false;
        verbAnswer_.reset();
        // Emptied in place: a whole new record for every line would cost more
        // than the line's play itself.
        action_.before = book_.state;
        action_.entry.reset();
        action_.edited.reset();
        action_.editOpened.reset();
        action_.editAccepted.reset();
        action_.answers = {};
    }

    void FinishLine() {
        for (const LogField& field : line_->fields) {
            const KeyRule* key = FindKeyRule(*rule_, field.key);
            if (key->answer && std::find(asked_.begin(), asked_.end(), field.key) == asked_.end()) {
                throw Fault(field.key + "=" + field.value +
                            " answers a question that was not asked");
            }
        }
        if (observer_ != nullptr) {
            // The view shows no score, so the engine left the recount to its readers.
            book_.game().RecomputeScores(book_.options());
            observer_->ActionDone(*line_, action_);
            observer_->LineDone(*line_, book_, touched_);
        }
    }

    // The play index of a play the action just appended, if any.
    void NoteAppended(std::size_t before) {
        if (book_.game().plays.size() > before)
            touched_ = book_.game().plays.size() - 1;
    }

    std::size_t PlayIndex(const std::string& word) const {
        return static_cast<std::size_t>(std::stoul(word)) - 1;
    }

    void Dispatch() {
        const LogLine& line = *line_;
        const std::string& verb = line.verb;
        Surroundings world{*this, sound_, *this, view_};
        const std::size_t before = book_.game().plays.size();
        if (verb == "start") {
            ResumeGame(book_, world);
            NoteAppended(before);
        } else if (const std::optional<PlayKind> kind = EntryKindOf(verb)) {
            RecordPlay(book_, world, *kind);
            NoteAppended(before);
        } else if (verb == "time-out") {
            RecordTimeOut(book_, world, line.words[0] == "home" ? Side::kHome : Side::kVisitor);
            NoteAppended(before);
        } else if (verb == "quarter") {
            line.words[0] == "up" ? QuarterUp(book_, world) : QuarterDown(book_, world);
            NoteAppended(before);
        } else if (verb == "down") {
            line.words[0] == "up" ? DownUp(book_, world) : DownDown(book_, world);
        } else if (verb == "possession") {
            SetPossession(book_, world, line.words[0] == "home" ? Side::kHome : Side::kVisitor);
        } else if (verb == "ball-on") {
            RunBallOnLine(line, book_, sound_);
        } else if (verb == "to-go") {
            RunToGoLine(line, book_, sound_);
        } else if (verb == "edit") {
            touched_ = EditPlay(book_, world, *this, PlayIndex(line.words[0])).select;
        } else if (verb == "delete") {
            verbAnswer_.emplace(play_list_text::kSureToDelete, true);
            DeletePlay(book_, world, PlayIndex(line.words[0]));
        } else if (verb == "insert") {
            verbAnswer_.emplace(play_list_text::kInsertBefore, line.words[0] == "before");
            const ListEdit edit = InsertPlay(book_, world, *this, PlayIndex(line.words[1]));
            if (edit.result == ListEditResult::kChanged)
                touched_ = edit.select;
        }
    }

    ActionLines& lines_;
    Scorebook& book_;
    ReplayObserver* observer_;
    SoundPlayer& sound_;
    ScoringView& view_;
    const ReplayFallback* fallback_;

    std::size_t next_ = 0;            // the next action line to replay
    const LogLine* line_ = nullptr;   // the line being replayed
    const VerbRule* rule_ = nullptr;  // the rule of its verb
    bool entryTaken_ = false;         // the line has filled its entry dialog
    // The question the verb itself answers (delete: Yes; insert before: Yes).
    std::optional<std::pair<std::string_view, bool>> verbAnswer_;
    // The keys of the questions asked of the line: a few, each a literal.
    std::vector<std::string_view> asked_;
    std::optional<std::size_t> touched_;
    ReplayedAction action_;  // what the line being replayed did so far
};

}  // namespace

namespace {

// A parsed log's action lines, all there from the start.
class ParsedLines final : public ActionLines {
  public:
    explicit ParsedLines(const std::vector<LogLine>& lines) : lines_(lines) {}
    const LogLine* At(std::size_t i) override { return i < lines_.size() ? &lines_[i] : nullptr; }
    std::size_t Expected() const override { return lines_.size(); }

  private:
    const std::vector<LogLine>& lines_;
};

}  // namespace

ReplayedGame ReplayLoggedActions(const ScorersLog& setUp, ActionLines& lines,
                                 const std::filesystem::path& folder, ReplayObserver* observer) {
    ReplayedGame result{SetUpLoggedGame(setUp, folder), LoggedLeagueOptions(setUp)};
    {
        Scorebook book(result.game, result.options);
        NoSound sound;
        NoScoringView view;
        Replayer replayer(lines, book, sound, view, observer);
        replayer.ReplayAll();
    }
    return result;
}

ReplayedGame ReplayScorersLog(const ScorersLog& log, const std::filesystem::path& folder,
                              ReplayObserver* observer) {
    ParsedLines lines(log.actions);
    return ReplayLoggedActions(log, lines, folder, observer);
}

void ReplayActionLine(const LogLine& line, Scorebook& book, SoundPlayer& sound, ScoringView& view,
                      const ReplayFallback& fallback, ReplayObserver* observer) {
    const std::vector<LogLine> one{line};
    ParsedLines lines(one);
    // A line may be refused after it has changed the game or the situation
    // (an answer no question asked): it is tried on a copy, kept on success.
    Game game = book.game();
    Scorebook trial(book, game);
    Replayer replayer(lines, trial, sound, view, observer, &fallback);
    replayer.ReplayOne();
    book.game() = std::move(game);
    book = Scorebook(trial, book.game());
}

}  // namespace tally
