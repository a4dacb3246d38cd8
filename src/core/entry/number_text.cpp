#include "core/entry/number_text.h"

#include <cctype>
#include <cstdint>
#include <limits>

#include "core/model/player.h"

namespace tally {

std::int32_t ReadDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // One more than the largest magnitude an int32 can hold, so that both ends saturate.
    constexpr std::int64_t kCap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kCap) {
            value = kCap;
        }
    }
    if (negative) {
        return static_cast<std::int32_t>(-value);
    }
    return static_cast<std::int32_t>(value == kCap ? kCap - 1 : value);
}

std::int32_t ReadNumberText(std::string_view text) {
    if (text.empty()) {
        return kNoNumberTyped;
    }
    if (text == "00") {
        return Player::kDoubleZero;
    }
    return ReadDecimal(text);
}

}  // namespace tally
