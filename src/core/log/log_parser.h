// Reading a scorer's log: text in, the lines it names out, or the first fault
// found with its line number.
#pragma once

#include <string_view>

#include "core/log/log_line.h"

namespace tally {

// Throws LogError ("line N: ...") at the first malformed line: an unknown verb
// or key, a key given twice, a value not written as its key wants, a missing
// or misplaced set-up line.
ScorersLog ParseScorersLog(std::string_view text);

// Splits one line into its verb, words and fields; "#" outside quotes starts
// a comment. Throws LogError for a broken quote or an empty key.
LogLine TokenizeLogLine(std::string_view text, int number);

}  // namespace tally
