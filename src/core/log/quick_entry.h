// The quick-entry line's rules: which lines open an entry of their own (and
// the journal line they open with), the roster lines a typed number may name
// and the verbs, shown as the scorer types, and what a refused line is told.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/scorebook.h"
#include "core/log/log_line.h"

namespace tally {

// A quarter or insert line goes out before the entry dialog it may open, with
// the answers it names itself: its journal line. None for every other line,
// whose journal line is written back once the replay has run it.
std::optional<std::string> QuickLineOpener(const LogLine& line);

// "r 2": the roster lines (at most six) whose number begins with the number
// being typed, from the team it names: the offense's for the play's first
// player, the defense's for a tackler or assist (`t`, `a`), the other way
// round on a kick off or punt, and the defense's on a defensive penalty.
std::vector<std::string> RosterHints(const Scorebook& book, std::string_view typed);

// The status line under the quick-entry line as the scorer types: the verbs
// while it is empty, the roster hints side by side once a number is typed.
std::string QuickLineHint(const Scorebook& book, std::string_view typed);

// What a verb's line holds, with an example: "a pass result is complete,
// incomplete, sack or interception: pa 12 inc". Empty for no action verb.
std::string QuickLineExpectation(std::string_view verb);

// What the scorer is told of a line the grammar refused (`fault` is the
// refusal without its line number): what was wrong and what the verb
// expects, with an example; for a word that is no verb, the verbs.
std::string GrammarRefusal(std::string_view typed, std::string_view fault);

// A refusal's text without the "line 1: " a log's line numbers put before it.
std::string WithoutLineNumber(std::string_view refusal);

// The quick lines recorded, oldest first, walked back from the newest by Up
// and on again by Down; past the newest the line is empty.
class QuickLineHistory {
  public:
    void Add(std::string line);
    // The line to show after Up (`back`) or Down; none while nothing is recorded.
    std::optional<std::string> Walk(bool back);

  private:
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

}  // namespace tally
