// A fixed-size text field of the file formats: N bytes holding a NUL-terminated
// string of at most N-1 characters. The bytes after the NUL are kept as read.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "core/model/utf8_cut.h"

namespace tally {

template <std::size_t N>
class FixedText {
    static_assert(N >= 2);

  public:
    static constexpr std::size_t kSize = N;
    static constexpr std::size_t kMaxLength = N - 1;

    FixedText() { bytes_.fill(0); }
    FixedText(std::string_view text) { Set(text); }  // NOLINT: texts convert freely

    // Longer texts are cut to the field's capacity, never inside a UTF-8
    // character; the rest of the buffer is zeroed.
    void Set(std::string_view text) {
        bytes_.fill(0);
        const std::string_view kept = CutToWholeCharacters(text, kMaxLength);
        std::copy_n(kept.data(), kept.size(), bytes_.begin());
    }

    std::string_view view() const {
        const char* begin = bytes_.data();
        return {begin, ::strnlen(begin, kMaxLength)};
    }
    std::string str() const { return std::string(view()); }
    bool empty() const { return bytes_[0] == 0; }

    // Raw buffer, as stored in the files.
    const std::array<char, N>& bytes() const { return bytes_; }
    // Takes a stored buffer; the last byte is forced to NUL so the text never overruns.
    void SetBytes(const char* raw) {
        std::copy_n(raw, N, bytes_.begin());
        bytes_[N - 1] = 0;
    }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }
    // a.view() == b, without measuring a: a text of another length has no NUL
    // just past b's length, so most of a roster's names are passed over by one byte.
    friend bool operator==(const FixedText& a, std::string_view b) {
        if (b.size() > kMaxLength || (b.size() < kMaxLength && a.bytes_[b.size()] != 0)) {
            return false;
        }
        if (b.empty()) {
            return true;
        }
        // b may itself hold a NUL, which a's text never does.
        return a.bytes_[0] == b[0] && std::memcmp(a.bytes_.data(), b.data(), b.size()) == 0 &&
               std::memchr(a.bytes_.data(), 0, b.size()) == nullptr;
    }

  private:
    std::array<char, N> bytes_;
};

using NameText = FixedText<25>;
using PathText = FixedText<260>;

}  // namespace tally
