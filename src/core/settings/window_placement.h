// Where the windows open: the rectangle the settings remember, moved and cut
// so that all of it lies on the screen there is now; or, for a window with
// nothing remembered, its own size centred on the screen and cut to fit.
#pragma once

#include "core/settings/settings.h"

namespace tally {

inline constexpr int kMinWindowWidth = 160;
inline constexpr int kMinWindowHeight = 120;

// `screen` is the desktop's usable area. A rectangle from another, larger
// screen or a damaged file is shrunk to fit and moved onto it; one that fits
// is left where it was.
WindowRect PlaceOnScreen(const WindowRect& window, const WindowRect& screen);

// A window of `width` by `height` centred on `screen`, no larger than it.
WindowRect CentreOnScreen(int width, int height, const WindowRect& screen);

}  // namespace tally
