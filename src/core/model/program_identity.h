// The program's name, for the windows and for the files that say which program
// wrote them (its version text is in version.h).
#pragma once

namespace tally {

inline constexpr const char* kProgramName = "Brenmoor Football Tallyfold";

}  // namespace tally
