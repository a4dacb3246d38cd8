// Cutting a text to a byte budget without splitting a UTF-8 character: the
// fixed text fields and the dialogs that fill them share this one rule.
#pragma once

#include <cstddef>
#include <string_view>

namespace tally {

// The longest prefix of `text` of at most `maxBytes` bytes that does not end
// inside a UTF-8 character. Only a well-formed partial sequence at the cut is
// dropped; bytes that are not UTF-8 (an old 8-bit name) are cut where they fall.
constexpr std::string_view CutToWholeCharacters(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto isContinuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    // A character is at most four bytes, so its lead byte is at most three back.
    std::size_t lead = maxBytes;
    while (lead > 0 && maxBytes - lead < 3 && isContinuation(lead)) {
        --lead;
    }
    if (lead == maxBytes || isContinuation(lead)) {
        return text.substr(0, maxBytes);  // between characters, or not UTF-8 at all
    }
    const unsigned char b = byte(lead);
    const std::size_t length = b >= 0xF0 && b < 0xF8   ? 4
                               : b >= 0xE0 && b < 0xF0 ? 3
                               : b >= 0xC0             ? 2
                                                       : 1;
    if (lead + length <= maxBytes || lead + length > text.size()) {
        return text.substr(0, maxBytes);
    }
    for (std::size_t i = maxBytes; i < lead + length; ++i) {
        if (!isContinuation(i)) {
            return text.substr(0, maxBytes);
        }
    }
    return text.substr(0, lead);  // the character straddles the cut: leave it out whole
}

}  // namespace tally
