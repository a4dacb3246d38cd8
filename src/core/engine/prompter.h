// The questions and messages the engine and the entry rules put to the scorer.
// The desktop program answers with message boxes and the team chooser, the
// scorer's log and the tests from a script.
#pragma once

#include <string_view>

#include "core/model/side.h"

namespace tally {

enum class Answer { kYes, kNo, kCancel };

// The picture beside a message box's text. Most boxes carry none; the caller
// names the warning and question boxes.
enum class MessageIcon { kNone, kInformation, kWarning, kQuestion };

// The answer of the choose-a-team dialog (`PickTeam`: 1002, 1003 or Cancel).
enum class TeamChoice { kHome, kVisitor, kCancel };

class Prompter {
  public:
    virtual ~Prompter() = default;

    // A message box with an OK button.
    virtual void ShowMessage(std::string_view text, std::string_view title,
                             MessageIcon icon = MessageIcon::kNone) = 0;
    // A Yes/No message box; true for Yes.
    virtual bool AskYesNo(std::string_view text, std::string_view title,
                          MessageIcon icon = MessageIcon::kNone) = 0;
    // A Yes/No/Cancel message box.
    virtual Answer AskYesNoCancel(std::string_view text, std::string_view title,
                                  MessageIcon icon = MessageIcon::kNone) = 0;
    // The choose-a-team dialog ("Choose A Team"): `caption` is the question
    // shown, `preselected` the side whose radio button is ticked at first. The
    // dialog shows the current game's team names.
    virtual TeamChoice ChooseTeam(std::string_view caption, Side preselected) = 0;
};

}  // namespace tally
