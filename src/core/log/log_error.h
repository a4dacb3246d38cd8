// A fault in a scorer's log, with the number of the line it was found on.
#pragma once

#include <stdexcept>
#include <string>

namespace tally {

class LogError : public std::runtime_error {
  public:
    LogError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
    int line() const { return line_; }

  private:
    int line_;
};

// A journal's head names a game file that has been saved or replaced since:
// its actions belong to another version of the game and are never applied.
class JournalMismatch : public LogError {
  public:
    using LogError::LogError;
};

}  // namespace tally
