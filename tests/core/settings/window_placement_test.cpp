// The main window's remembered rectangle against the screen there is now.
#include "core/settings/window_placement.h"

#include <gtest/gtest.h>

#include <limits>

namespace tally {
namespace {

TEST(WindowPlacement, KeepsTheWholeWindowOnTheScreen) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const WindowRect screen{0, 0, 1280, 1024};
    const struct {
        WindowRect saved, placed;
    } cases[] = {
        {{100, 50, 740, 530}, {100, 50, 740, 530}},          // fits: left alone
        {{3000, 5000, 3640, 5480}, {640, 544, 1280, 1024}},  // off to the right and below
        {{-900, -700, -260, -220}, {0, 0, 640, 480}},        // off to the left and above
        {{-10, -10, 2000, 1500}, {0, 0, 1280, 1024}},        // larger than the screen
        {{kMin, kMin, kMax, kMax}, {0, 0, 1280, 1024}},      // a damaged file
        {{500, 400, 400, 300}, {500, 400, 660, 520}},        // inside out: the least size
        {{32767, 32767, 32767, 32767}, {1120, 904, 1280, 1024}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceOnScreen(c.saved, screen), c.placed)
            << c.saved.left << "," << c.saved.top << " " << c.saved.right << "," << c.saved.bottom;
    }
    // A second screen to the left of the first one.
    EXPECT_EQ(PlaceOnScreen({-1000, 10, -200, 610}, {-1920, 0, 0, 1080}),
              (WindowRect{-1000, 10, -200, 610}));
}

}  // namespace
}  // namespace tally
