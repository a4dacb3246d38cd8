// The stored picture path and its bare-name fallback.
#include <gtest/gtest.h>

#include "core/model/bitmap_path.h"

namespace tally {
namespace {

TEST(BitmapPath, TheBareNameFollowsAPathWithAFolder) {
    const struct {
        const char* path;
        std::vector<std::string> tried;
    } cases[] = {
        {"logo.bmp", {"logo.bmp"}},
        {"/gone/away.bmp", {"/gone/away.bmp", "away.bmp"}},
        {"C:\\TEAMS\\ravens.bmp", {"C:\\TEAMS\\ravens.bmp", "ravens.bmp"}},
        {"C:\\Old/mixed\\pic.bmp", {"C:\\Old/mixed\\pic.bmp", "pic.bmp"}},
        {"folder/", {"folder/"}},  // no name to fall back to
        {"", {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BitmapPathsToTry(c.path), c.tried) << c.path;
    }
}

}  // namespace
}  // namespace tally
