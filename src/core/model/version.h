// The program's version text, the same in the windows, both programs' --version
// and the package (the build reads it from here).
#pragma once

namespace tally {

inline constexpr const char* kVersionText = "1.2b";

}  // namespace tally
