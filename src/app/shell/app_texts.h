// The program's names and version as the windows show them.
#pragma once

namespace tally::app {

inline constexpr const char* kApplicationName = "Brenmoor Football Tallyfold";
inline constexpr const char* kMainWindowCaption = "Football Tallyfold";
inline constexpr const char* kVersionText = "1.2b";

}  // namespace tally::app
