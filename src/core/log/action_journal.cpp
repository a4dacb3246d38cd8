#include "core/log/action_journal.h"

#include "core/entry/down_and_distance.h"
#include "core/entry/kick_off_entry.h"
#include "core/entry/play_list_editing.h"

namespace tally {

ActionJournal::ActionJournal(Prompter& prompter, ClockRecorder& clock,
                             std::function<void(const FileResult&)> failed)
    : prompter_(prompter), clock_(clock), failed_(std::move(failed)) {}

void ActionJournal::Begin(std::optional<std::string> opener) {
    queued_.clear();
    opener_ = std::move(opener);
    answers_ = {};
    insertBefore_.reset();
}

void ActionJournal::FlushOpener() {
    if (!opener_)
        return;
    std::string line = std::move(*opener_);
    opener_.reset();
    AppendAnswers(line, answers_);
    answers_ = {};
    Queue(std::move(line));
}

void ActionJournal::EntryAccepted(const Game& game, const AcceptedEntry& entry, int halfLength) {
    // The entry's own answers came after the opener's line went out.
    const LogAnswers answers = answers_;
    answers_ = {};
    Queue(EntryLogLine(game, entry, answers, halfLength));
}

void ActionJournal::EntryCancelled(const char* verb) {
    FlushOpener();
    answers_ = {};
    Queue(CancelledEntryLogLine(verb));
}

void ActionJournal::End(std::optional<std::string> line) {
    FlushOpener();
    if (line)
        Queue(std::move(*line));
    answers_ = {};
    std::vector<std::string> lines = std::move(queued_);
    queued_.clear();
    if (!writer_.active())
        return;
    for (const std::string& l : lines) {
        if (FileResult r = writer_.Append(l); !r && failed_)
            failed_(r);
    }
}

void ActionJournal::Queue(std::string line) {
    queued_.push_back(std::move(line));
}

void ActionJournal::ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) {
    prompter_.ShowMessage(text, title, icon);
}

bool ActionJournal::AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) {
    const bool yes = prompter_.AskYesNo(text, title, icon);
    if (text == kDidPlayResultInFirstDown)
        answers_.firstDown = yes;
    else if (text == kTakeFiveYardPenalty)
        answers_.rekick = yes;
    else if (text == play_list_text::kInsertBefore)
        insertBefore_ = yes;
    return yes;
}

Answer ActionJournal::AskYesNoCancel(std::string_view text, std::string_view title,
                                     MessageIcon icon) {
    return prompter_.AskYesNoCancel(text, title, icon);
}

TeamChoice ActionJournal::ChooseTeam(std::string_view caption, Side preselected) {
    const TeamChoice choice = prompter_.ChooseTeam(caption, preselected);
    answers_.kicking = choice;
    return choice;
}

std::optional<RecordTimeForm> ActionJournal::RecordTime(const RecordTimeForm& opened) {
    std::optional<RecordTimeForm> form = clock_.RecordTime(opened);
    answers_.clock = form;
    return form;
}

}  // namespace tally
