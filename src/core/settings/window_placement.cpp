#include "core/settings/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace tally {

namespace {

// One axis: the window's start and length held to [screenFrom, screenTo).
void PlaceSpan(int from, int to, int screenFrom, int screenTo, int least, int& placedFrom,
               int& placedTo) {
    const std::int64_t room = std::max<std::int64_t>(std::int64_t{screenTo} - screenFrom, least);
    const std::int64_t length = std::clamp<std::int64_t>(std::int64_t{to} - from, least, room);
    const std::int64_t start =
        std::clamp<std::int64_t>(from, screenFrom, std::int64_t{screenFrom} + room - length);
    placedFrom = static_cast<int>(start);
    placedTo = static_cast<int>(start + length);
}

}  // namespace

WindowRect PlaceOnScreen(const WindowRect& window, const WindowRect& screen) {
    WindowRect placed;
    PlaceSpan(window.left, window.right, screen.left, screen.right, kMinWindowWidth, placed.left,
              placed.right);
    PlaceSpan(window.top, window.bottom, screen.top, screen.bottom, kMinWindowHeight, placed.top,
              placed.bottom);
    return placed;
}

}  // namespace tally
