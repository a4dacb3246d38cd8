// A refusal: the message box the scorer is shown instead of going on (a dialog
// that stays open, an export that failed), as its text and its title.
//
// The failure shapes of the program, each for one thing:
//   FileResult       a file that could not be read or written, and why
//   LogError         a scorer's log line the grammar or the replay refuses
//   Refusal          what the scorer is told when an action cannot go on
//   Prompter         the questions and messages an entry rule asks on its way
//   exit statuses    the CLI's 0, 1 and 2 (src/cli/command.h)
#pragma once

#include <string>

namespace tally {

struct Refusal {
    std::string text;
    std::string title;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

}  // namespace tally
