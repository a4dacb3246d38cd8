// The program's names and version as the windows show them.
#pragma once

#include "core/model/program_identity.h"
#include "core/model/version.h"

namespace tally::app {

inline constexpr const char* kApplicationName = kProgramName;
inline constexpr const char* kMainWindowCaption = "Football Tallyfold";

}  // namespace tally::app
