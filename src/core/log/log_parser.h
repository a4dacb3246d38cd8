// Reading a scorer's log: text in, the lines it names out, or the first fault
// found with its line number.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    // The action lines added from now on come without their text, for a
    // replay that never shows them: a copy of each line less to make and free.
    void LeaveActionTextsOut() { actionTexts_ = false; }

    // The action lines added since the last take, moved out; the rules go on
    // as if they were still held. The set-up lines stay, in `log`.
    std::vector<LogLine> TakeActions() {
        std::vector<LogLine> taken;
        taken.swap(log_.actions);
        return taken;
    }
    const ScorersLog& log() const { return log_; }

  private:
    ScorersLog log_;
    bool home_ = false;
    bool visitor_ = false;
    int number_ = 0;
    std::size_t actions_ = 0;  // taken or not
    bool actionTexts_ = true;
};

// About how many lines a log file of `bytes` holds at most, bounded: room
// for them costs addresses, not memory, until they come.
std::size_t ExpectedLogLines(std::uintmax_t bytes);

// No line a scorer writes comes near this.
inline constexpr std::size_t kMaxLogLineBytes = 64 * 1024;

// Reads the log file at `path` line by line, never whole. A file that cannot
// be read, or holds more than kMaxFileBytes, is refused with its reason; a
// malformed line, or one over kMaxLogLineBytes, throws LogError.
FileResult ReadScorersLogFile(const std::string& path, ScorersLog& log);
// The same reading into `reader`, calling `added` after each line it took;
// the caller finishes the reader.
FileResult ReadScorersLogLines(const std::string& path, ScorersLogReader& reader,
                               const std::function<void()>& added);

// Splits one line into its verb, words and fields; "#" outside quotes starts
// a comment. Throws LogError for a broken quote or an empty key.
LogLine TokenizeLogLine(std::string_view text, int number);

// One action line as the quick-entry line takes it: tokenized, its short forms
// expanded and checked as a log line is. Throws LogError as the log does.
LogLine ParseActionLine(std::string_view text, int number = 1);

}  // namespace tally
