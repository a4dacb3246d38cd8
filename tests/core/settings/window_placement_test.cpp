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

TEST(WindowPlacement, AWindowWithNoPlaceOpensCentredAndWhole) {
    const WindowRect screen{0, 0, 1024, 576};
    const struct {
        int width, height;
        WindowRect placed;
    } cases[] = {
        {680, 500, {172, 38, 852, 538}},  // fits: centred
        {680, 674, {172, 0, 852, 576}},   // taller than the screen: as tall as it
        {3000, 2000, {0, 0, 1024, 576}},  // larger both ways
        {10, 10, {432, 228, 592, 348}},   // the least size
        {2147483647, 2147483647, {0, 0, 1024, 576}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CentreOnScreen(c.width, c.height, screen), c.placed)
            << c.width << "x" << c.height;
    }
    // On a second screen left of the first.
    EXPECT_EQ(CentreOnScreen(800, 600, {-1920, 0, 0, 1080}), (WindowRect{-1360, 240, -560, 840}));
}

}  // namespace
}  // namespace tally
