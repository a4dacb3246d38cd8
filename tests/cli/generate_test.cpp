// generate, run as a user would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/model/game_file.h"
#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::CliRun;
using testing::ReadText;
using testing::RunCli;
using testing::TempDir;

TEST(Generate, WritesASeasonThatTheOtherCommandsRead) {
    TempDir dir;
    const std::string out = dir.File("season");  // created by the command
    const CliRun run =
        RunCli({"generate", "--games", "3", "--teams", "3", "--seed", "9", "--out", out});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "wrote 3 team files and 3 game files to " + out + "\n");
    for (const char* name : {"team-01.tem", "team-03.tem", "game-0001.gam", "game-0003.gam"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(out) / name)) << name;
    }
    Game game;
    ASSERT_TRUE(Load(game, out + "/game-0002.gam"));
    const CliRun lines = RunCli({"playbyplay", out + "/game-0002.gam"});
    EXPECT_EQ(lines.status, 0) << lines.err;
    EXPECT_EQ(static_cast<int>(std::count(lines.out.begin(), lines.out.end(), '\n')),
              game.playCount());
}

// The kept logs are ordinary scorer's logs: score replays each into the very
// game file the generator wrote.
TEST(Generate, KeptLogsScoreIntoTheSameGameFiles) {
    TempDir dir;
    const std::string out = dir.File("season");
    const CliRun run =
        RunCli({"generate", "--games", "2", "--teams", "2", "--seed", "4", "--out", out, "--logs"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* game : {"game-0001", "game-0002"}) {
        const std::string again = dir.File(std::string(game) + "-again.gam");
        const CliRun score = RunCli({"score", out + "/" + game + ".log", "-o", again});
        ASSERT_EQ(score.status, 0) << score.err;
        const std::string generated = ReadText(out + "/" + game + ".gam");
        EXPECT_GT(generated.size(), 40000u) << game;
        EXPECT_TRUE(generated == ReadText(again)) << game;
    }
}

// Two seasons must not mix: a folder with anything in it is refused, and
// --force removes only the game files and logs a season writes.
TEST(Generate, WritesIntoAFolderInUseOnlyWhenForced) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string out = dir.File("season");
    const std::vector<std::string> args = {"generate", "--games", "2",     "--teams", "2",
                                           "--seed",   "3",       "--out", out};
    ASSERT_EQ(
        RunCli({"generate", "--games", "5", "--teams", "2", "--seed", "1", "--out", out, "--logs"})
            .status,
        0);
    std::ofstream(out + "/notes.txt") << "the scorer's own";
    std::ofstream(out + "/failed-game-0009.log") << "left by a failed run";

    const CliRun refused = RunCli(args);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "generate: " + out + " is not empty; give --force to replace the season in it\n");
    EXPECT_TRUE(fs::exists(out + "/game-0005.gam"));

    std::vector<std::string> forced = args;
    forced.push_back("--force");
    const CliRun run = RunCli(forced);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(out)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"game-0001.gam", "game-0002.gam", "notes.txt",
                                              "team-01.tem", "team-02.tem"}));
    EXPECT_EQ(ReadText(out + "/notes.txt"), "the scorer's own");
}

TEST(Generate, RefusesBadArguments) {
    TempDir dir;
    const std::vector<std::vector<std::string>> cases = {
        {"generate", "--games", "3", "--teams", "3", "--seed", "1"},  // no --out
        {"generate", "--teams", "1", "--out", dir.File("a")},
        {"generate", "--games", "three", "--out", dir.File("a")},
        {"generate", "--games", "-2", "--out", dir.File("a")},
        {"generate", "--colour", "red", "--out", dir.File("a")},
        {"generate", "--out"},
    };
    for (const auto& args : cases) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args[1];
        EXPECT_NE(run.err.find("usage: tallyfold-cli generate"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("a")));
}

}  // namespace
}  // namespace tally
