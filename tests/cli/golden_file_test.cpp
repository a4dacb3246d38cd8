// The golden-file comparison every golden test uses: a mismatch fails, and the
// update mode rewrites only what differs and still fails, naming the file.
#include "golden_file.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::ExpectGolden;
using testing::ReadText;
using testing::TempDir;

// Sets TALLYFOLD_UPDATE_GOLDEN for one scope.
class UpdateMode {
  public:
    UpdateMode() { setenv("TALLYFOLD_UPDATE_GOLDEN", "1", 1); }
    ~UpdateMode() { unsetenv("TALLYFOLD_UPDATE_GOLDEN"); }
};

TEST(GoldenFile, AMismatchFailsAtTheFirstDifferentLine) {
    unsetenv("TALLYFOLD_UPDATE_GOLDEN");
    TempDir dir;
    const std::filesystem::path golden = dir.File("lines.txt");
    std::ofstream(golden, std::ios::binary) << "one\ntwo\nthree\n";
    ExpectGolden(golden, "one\ntwo\nthree\n");
    EXPECT_NONFATAL_FAILURE(ExpectGolden(golden, "one\ntoo\nthree\n"), "line 2");
    EXPECT_NONFATAL_FAILURE(ExpectGolden(golden, "one\ntwo\n"), "(end of text)");
    EXPECT_NONFATAL_FAILURE(ExpectGolden(dir.File("absent.txt"), "x"), "missing");
    EXPECT_EQ(ReadText(golden.string()), "one\ntwo\nthree\n") << "nothing is written";
}

TEST(GoldenFile, UpdateModeRewritesOnlyWhatDiffersAndStillFails) {
    TempDir dir;
    const std::filesystem::path same = dir.File("same.txt");
    const std::filesystem::path changed = dir.File("changed.txt");
    std::ofstream(same, std::ios::binary) << "kept\n";
    std::ofstream(changed, std::ios::binary) << "old\n";
    const auto before = std::filesystem::last_write_time(same);

    const UpdateMode update;
    ExpectGolden(same, "kept\n");  // passes and is not touched
    EXPECT_NONFATAL_FAILURE(ExpectGolden(changed, "new\n"),
                            "rewrote golden file " + changed.string());
    EXPECT_NONFATAL_FAILURE(ExpectGolden(dir.File("fresh.txt"), "made\n"), "fresh.txt");
    EXPECT_EQ(ReadText(changed.string()), "new\n");
    EXPECT_EQ(ReadText(dir.File("fresh.txt")), "made\n");
    EXPECT_EQ(std::filesystem::last_write_time(same), before);
}

}  // namespace
}  // namespace tally
