#include "scripted_prompter.h"

#include <sstream>

#include "test_failure.h"

namespace tally::testing {

const char* KindName(ScriptedPrompter::Kind kind) {
    switch (kind) {
        case ScriptedPrompter::Kind::kMessage:
            return "message";
        case ScriptedPrompter::Kind::kYesNo:
            return "Yes/No question";
        case ScriptedPrompter::Kind::kYesNoCancel:
            return "Yes/No/Cancel question";
        case ScriptedPrompter::Kind::kChooseTeam:
            return "choose-a-team question";
    }
    return "?";
}

ScriptedPrompter::~ScriptedPrompter() {
    VerifyDone();
}

ScriptedPrompter& ScriptedPrompter::AnswerYesNo(bool yes, std::string text) {
    script_.push_back({Kind::kYesNo, std::move(text), yes, Answer::kCancel, TeamChoice::kCancel});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::AnswerYesNoCancel(Answer answer, std::string text) {
    script_.push_back({Kind::kYesNoCancel, std::move(text), false, answer, TeamChoice::kCancel});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::AnswerChooseTeam(TeamChoice choice, std::string caption) {
    script_.push_back({Kind::kChooseTeam, std::move(caption), false, Answer::kCancel, choice});
    return *this;
}

std::vector<std::string> ScriptedPrompter::messages() const {
    std::vector<std::string> texts;
    for (const Asked& a : asked_) {
        if (a.kind == Kind::kMessage)
            texts.push_back(a.text);
    }
    return texts;
}

void ScriptedPrompter::VerifyDone() {
    for (const Scripted& s : script_) {
        ReportTestFailure(std::string("Scripted answer never asked for: ") + KindName(s.kind) +
                          (s.text.empty() ? std::string() : " \"" + s.text + "\""));
    }
    script_.clear();
}

std::optional<ScriptedPrompter::Scripted> ScriptedPrompter::Next(Kind kind, std::string_view text,
                                                                 std::string_view title) {
    if (script_.empty()) {
        std::ostringstream failure;
        failure << "Unscripted " << KindName(kind) << ": \"" << text << "\" (title \"" << title
                << "\")";
        ReportTestFailure(failure.str());
        return std::nullopt;
    }
    Scripted next = script_.front();
    if (next.kind != kind || (!next.text.empty() && next.text != text)) {
        std::ostringstream failure;
        failure << "Asked " << KindName(kind) << " \"" << text << "\" (title \"" << title
                << "\") but the script expected " << KindName(next.kind)
                << (next.text.empty() ? std::string() : " \"" + next.text + "\"");
        ReportTestFailure(failure.str());
        return std::nullopt;
    }
    script_.pop_front();
    return next;
}

void ScriptedPrompter::ShowMessage(std::string_view text, std::string_view title,
                                   MessageIcon icon) {
    asked_.push_back({Kind::kMessage, std::string(text), std::string(title), std::nullopt, icon});
}

bool ScriptedPrompter::AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) {
    asked_.push_back({Kind::kYesNo, std::string(text), std::string(title), std::nullopt, icon});
    const auto next = Next(Kind::kYesNo, text, title);
    return next && next->yes;
}

Answer ScriptedPrompter::AskYesNoCancel(std::string_view text, std::string_view title,
                                        MessageIcon icon) {
    asked_.push_back(
        {Kind::kYesNoCancel, std::string(text), std::string(title), std::nullopt, icon});
    const auto next = Next(Kind::kYesNoCancel, text, title);
    return next ? next->answer : Answer::kCancel;
}

TeamChoice ScriptedPrompter::ChooseTeam(std::string_view caption, Side preselected) {
    asked_.push_back({Kind::kChooseTeam, std::string(caption), std::string(), preselected});
    const auto next = Next(Kind::kChooseTeam, caption, "");
    return next ? next->choice : TeamChoice::kCancel;
}

}  // namespace tally::testing
