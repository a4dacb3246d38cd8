// Reading a scorer's log: text in, the lines it names out, or the first fault
// found with its line number.
#pragma once

#include <string>
#include <string_view>

#include "core/log/log_line.h"
#include "core/model/file_io.h"

namespace tally {

// Throws LogError ("line N: ...") at the first malformed line: an unknown verb
// or key, a key given twice, a value not written as its key wants, a missing
// or misplaced set-up line.
ScorersLog ParseScorersLog(std::string_view text);

// The same rules fed one line at a time.
class ScorersLogReader {
  public:
    // `raw` is one line without its newline. Throws LogError for a malformed line.
    void Add(std::string_view raw);
    // Throws LogError when the log named no home or no visitor team file.
    ScorersLog Finish() &&;
    // Room for about this many action lines, so a long log is not moved as it grows.
    void Expect(std::size_t lines) { log_.actions.reserve(lines); }

  private:
    ScorersLog log_;
    bool home_ = false;
    bool visitor_ = false;
    int number_ = 0;
};

// No line a scorer writes comes near this.
inline constexpr std::size_t kMaxLogLineBytes = 64 * 1024;

// Reads the log file at `path` line by line, never whole. A file that cannot
// be read, or holds more than kMaxFileBytes, is refused with its reason; a
// malformed line, or one over kMaxLogLineBytes, throws LogError.
FileResult ReadScorersLogFile(const std::string& path, ScorersLog& log);

// Splits one line into its verb, words and fields; "#" outside quotes starts
// a comment. Throws LogError for a broken quote or an empty key.
LogLine TokenizeLogLine(std::string_view text, int number);

// One action line as the quick-entry line takes it: tokenized, its short forms
// expanded and checked as a log line is. Throws LogError as the log does.
LogLine ParseActionLine(std::string_view text, int number = 1);

}  // namespace tally
