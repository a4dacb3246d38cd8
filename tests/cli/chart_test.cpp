// tallyfold-cli chart: a quarter of the sample game written as SVG against a
// golden file, the indoor field's picture size, and the refusals that write nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::GoldenPath;
using testing::ReadText;
using testing::RunCli;
using testing::SourcePath;

TEST(ChartCommand, WritesTheFourthQuarterWithTheBallWhereTheGameStopped) {
    testing::TempDir dir;
    const std::string out = dir.File("q4.svg");
    const testing::CliRun run =
        RunCli({"chart", SourcePath("examples/sample-game.gam"), "--quarter", "4", "-o", out});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    const std::string golden = GoldenPath("chart-q4.svg");
    if (std::getenv("TALLYFOLD_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(golden, std::ios::binary) << ReadText(out);
    }
    EXPECT_EQ(ReadText(out), ReadText(golden));
}

TEST(ChartCommand, DrawsTheIndoorFieldAtItsOwnSize) {
    testing::TempDir dir;
    const std::string out = dir.File("indoor.svg");
    const testing::CliRun run = RunCli(
        {"chart", SourcePath("examples/sample-game.gam"), "--quarter", "1", "-o", out, "--indoor"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(ReadText(out).starts_with(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"609\" height=\"657\""))
        << ReadText(out).substr(0, 120);
}

TEST(ChartCommand, RefusesWithoutWritingAFile) {
    testing::TempDir dir;
    const std::string out = dir.File("chart.svg");
    const std::string game = SourcePath("examples/sample-game.gam");
    const struct {
        std::vector<std::string> args;
        int status;
        const char* err;
    } cases[] = {
        {{"chart", game, "--quarter", "0", "-o", out}, 2, "not in range"},
        {{"chart", game, "-o", out}, 2, "--quarter is required"},
        {{"chart", game, "--quarter", "2"}, 2, "-o is required"},
        {{"chart", dir.File("missing.gam"), "--quarter", "1", "-o", out}, 1, "Can't load game"},
        {{"chart", game, "--quarter", "1", "-o", dir.File("no/such/folder/c.svg")},
         1,
         "Can't write"},
    };
    for (const auto& c : cases) {
        const testing::CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.err;
    }
}

}  // namespace
}  // namespace tally
