// Reading what the scorer typed into a number edit: plain decimal numbers and
// the uniform-number edit of a player picker, where "00" and empty text mean something.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/decimal_text.h"

namespace tally {

// What an empty uniform-number edit reads as: no number at all.
inline constexpr std::int32_t kNoNumberTyped = -2;

// The uniform-number edit: empty text is kNoNumberTyped, exactly "00" is the
// number 00 (-1, as rosters store it), anything else reads as ReadDecimal.
std::int32_t ReadNumberText(std::string_view text);

}  // namespace tally
