// printf-style formatting into a std::string, so that every text and figure
// prints exactly as its format says; the compiler checks the arguments.
#pragma once

#include <string>

namespace tally {

// Like snprintf, of any length. `%s` takes a NUL-terminated `const char*`.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

}  // namespace tally
