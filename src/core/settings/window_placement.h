// Where the main window opens: the rectangle the settings file remembers,
// moved and cut so that all of it lies on the screen there is now.
#pragma once

#include "core/settings/settings.h"

namespace tally {

inline constexpr int kMinWindowWidth = 160;
inline constexpr int kMinWindowHeight = 120;

// `screen` is the desktop's usable area. A rectangle from another, larger
// screen or a damaged file is shrunk to fit and moved onto it; one that fits
// is left where it was.
WindowRect PlaceOnScreen(const WindowRect& window, const WindowRect& screen);

}  // namespace tally
