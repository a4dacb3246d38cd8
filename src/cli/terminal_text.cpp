/*
 * Escapes control characters on their way to another stream buffer. The buffer stores nothing
 * itself: single characters and whole strings both end in xsputn, which forwards to the target.
 */
#include "terminal_text.h"

#include <cstdio>

namespace tally::cli {

namespace {

bool IsControl(unsigned char c) {
    return (c < 0x20 && c != '\n' && c != '\t') || c == 0x7f;
}

}  // namespace

ControlEscapingBuffer::int_type ControlEscapingBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

// Forwards clean stretches whole and breaks only at a control character. `from` is the start of
// what is not yet forwarded; the result counts source characters, not the longer escapes.
std::streamsize ControlEscapingBuffer::xsputn(const char* text, std::streamsize count) {
    std::streamsize from = 0;
    for (std::streamsize i = 0; i < count; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!IsControl(c)) {
            continue;
        }
        // Four characters and the terminating zero.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        if (target_->sputn(text + from, i - from) != i - from || target_->sputn(escaped, 4) != 4) {
            return from;
        }
        from = i + 1;
    }
    return target_->sputn(text + from, count - from) == count - from ? count : from;
}

EscapedControls::EscapedControls(std::ostream& stream)
    : stream_(stream), original_(stream.rdbuf()), buffer_(original_) {
    stream_.rdbuf(&buffer_);
}

EscapedControls::~EscapedControls() {
    stream_.flush();
    stream_.rdbuf(original_);
}

}  // namespace tally::cli
