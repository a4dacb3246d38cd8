// Reading a decimal number the way every number edit of the program reads it.
#pragma once

#include <cstdint>
#include <string_view>

namespace tally {

// Leading blanks and a sign, then digits up to the first other character; text
// without digits reads 0. Very long numbers saturate instead of overflowing.
std::int32_t ReadDecimal(std::string_view text);

}  // namespace tally
