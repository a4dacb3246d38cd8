// A Prompter for tests: answers questions from a script, in order, and records
// every message and question it was shown. A question that was not scripted, or
// that differs in kind or text from the next scripted answer, fails the test
// with the question's text; answers left over fail it when the prompter is
// destroyed (or at VerifyDone). Failures go to the running test of whichever
// framework links it (test_failure.h), so GoogleTest and Qt Test share it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/prompter.h"

namespace tally::testing {

class ScriptedPrompter : public Prompter {
  public:
    enum class Kind { kMessage, kYesNo, kYesNoCancel, kChooseTeam };

    // One message or question as it was put.
    struct Asked {
        Kind kind;
        std::string text;                 // the message or question; the caption for ChooseTeam
        std::string title;                // the title; empty for ChooseTeam
        std::optional<Side> preselected;  // ChooseTeam only
        MessageIcon icon = MessageIcon::kNone;
        friend bool operator==(const Asked&, const Asked&) = default;
    };

    ScriptedPrompter() = default;
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;
    ~ScriptedPrompter() override;

    // Scripting. An empty `text` accepts any question of that kind.
    ScriptedPrompter& AnswerYesNo(bool yes, std::string text = {});
    ScriptedPrompter& AnswerYesNoCancel(Answer answer, std::string text = {});
    ScriptedPrompter& AnswerChooseTeam(TeamChoice choice, std::string caption = {});

    // Everything shown so far, in order.
    const std::vector<Asked>& asked() const { return asked_; }
    // Texts of the messages shown (ShowMessage) since the last ClearRecord.
    std::vector<std::string> messages() const;
    void ClearRecord() { asked_.clear(); }
    std::size_t pendingAnswers() const { return script_.size(); }
    // Fails the test when scripted answers remain unused; then forgets them.
    void VerifyDone();

    void ShowMessage(std::string_view text, std::string_view title,
                     MessageIcon icon = MessageIcon::kNone) override;
    bool AskYesNo(std::string_view text, std::string_view title,
                  MessageIcon icon = MessageIcon::kNone) override;
    Answer AskYesNoCancel(std::string_view text, std::string_view title,
                          MessageIcon icon = MessageIcon::kNone) override;
    TeamChoice ChooseTeam(std::string_view caption, Side preselected) override;

  private:
    struct Scripted {
        Kind kind;
        std::string text;
        bool yes = false;
        Answer answer = Answer::kCancel;
        TeamChoice choice = TeamChoice::kCancel;
    };

    // The next scripted answer when it fits the question, else a test failure.
    std::optional<Scripted> Next(Kind kind, std::string_view text, std::string_view title);

    std::deque<Scripted> script_;
    std::vector<Asked> asked_;
};

const char* KindName(ScriptedPrompter::Kind kind);

}  // namespace tally::testing
