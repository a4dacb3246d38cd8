// A fault in a scorer's log, with the number of the line it was found on.
#pragma once

#include <stdexcept>
#include <string>

namespace tally {

// Control characters but the line break are shown as \xNN: a NUL in a quoted
// line would otherwise end the message where what() is read as a C string.
inline std::string VisibleText(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

class LogError : public std::runtime_error {
  public:
    LogError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + VisibleText(message)),
          line_(line) {}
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
