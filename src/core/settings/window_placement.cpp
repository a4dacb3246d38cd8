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

WindowRect CentreOnScreen(int width, int height, const WindowRect& screen) {
    width = std::max(width, kMinWindowWidth);
    height = std::max(height, kMinWindowHeight);
    const std::int64_t left = screen.left + (std::int64_t{screen.right} - screen.left - width) / 2;
    const std::int64_t top = screen.top + (std::int64_t{screen.bottom} - screen.top - height) / 2;
    const auto held = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return PlaceOnScreen({held(left), held(top), held(left + width), held(top + height)}, screen);
}

}  // namespace tally
