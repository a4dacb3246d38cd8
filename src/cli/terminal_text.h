// Text bound for a terminal with its control characters shown, not obeyed: a
// name holding ESC[2J must print as \x1b[2J rather than clear the screen.
#pragma once

#include <ostream>
#include <streambuf>

namespace tally::cli {

// Passes everything to `target` but the C0 control characters other than
// newline and tab, and DEL, which become \xNN. UTF-8 text passes unchanged.
class ControlEscapingBuffer final : public std::streambuf {
  public:
    explicit ControlEscapingBuffer(std::streambuf* target) : target_(target) {}

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override { return target_->pubsync(); }

  private:
    std::streambuf* target_;
};

// While alive, `stream` writes through a ControlEscapingBuffer.
class EscapedControls {
  public:
    explicit EscapedControls(std::ostream& stream);
    ~EscapedControls();
    EscapedControls(const EscapedControls&) = delete;
    EscapedControls& operator=(const EscapedControls&) = delete;

  private:
    std::ostream& stream_;
    std::streambuf* original_;
    ControlEscapingBuffer buffer_;
};

}  // namespace tally::cli
