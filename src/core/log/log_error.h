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

}  // namespace tally
