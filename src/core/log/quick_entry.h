// The quick-entry line's rules: which lines open an entry of their own (and
// the journal line they open with), and the roster lines a typed number may
// name, shown as the scorer types.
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

// The status line under the quick-entry line as the scorer types: the roster
// hints side by side.
std::string QuickLineHint(const Scorebook& book, std::string_view typed);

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
