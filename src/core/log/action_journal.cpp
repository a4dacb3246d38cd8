#include "core/log/action_journal.h"

#include "core/entry/down_and_distance.h"
#include "core/entry/kick_off_entry.h"
#include "core/entry/play_list_editing.h"

namespace tally {

ActionJournal::ActionJournal(Prompter& prompter, ClockRecorder& clock,
                             std::function<void(const FileResult&)> failed)
    : prompter_(prompter), clock_(clock), failed_(std::move(failed)) {}

void ActionJournal::Begin(std::optional<std::string> opener) {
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
    Write(std::move(line));
}

void ActionJournal::EntryAccepted(const Game& game, const AcceptedEntry& entry, int halfLength) {
    // The entry's own answers came after the opener's line went out.
    const LogAnswers answers = answers_;
    answers_ = {};
    Write(EntryLogLine(game, entry, answers, halfLength));
}

void ActionJournal::EntryCancelled(const char* verb) {
    FlushOpener();
    answers_ = {};
    Write(CancelledEntryLogLine(verb));
}

void ActionJournal::End(std::optional<std::string> line) {
    FlushOpener();
    if (line)
        Write(std::move(*line));
    answers_ = {};
}

void ActionJournal::Write(std::string line) {
    if (!writer_.active())
        return;
    if (FileResult r = writer_.Append(line); !r && failed_)
        failed_(r);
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
