// generate and bench, run as a user would run them.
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

// The checksums of the output, which two runs must print alike.
std::vector<std::string> ChecksumLines(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = out.find('\n', begin)) != std::string::npos; begin = end + 1) {
        const std::string line = out.substr(begin, end - begin);
        if (const std::size_t at = line.find("checksum"); at != std::string::npos) {
            lines.push_back(line.substr(at));  // not the times before it
        }
    }
    return lines;
}

TEST(Bench, PrintsEveryFigureAndTheSameChecksumsEachRun) {
    const CliRun first = RunCli({"bench", "--games", "10", "--runs", "1"});
    ASSERT_EQ(first.status, 0) << first.err;
    for (const char* figure :
         {"multi-game statistics over 10 game files", "read the same bytes", "Stat::Compute",
          "ComputeTeamVersusOpponents", "for 10 games", "per-play refresh of a 250-play game",
          "refresh after one play", "load and save the game", "peak memory"}) {
        EXPECT_NE(first.out.find(figure), std::string::npos) << figure << " in\n" << first.out;
    }
    EXPECT_EQ(first.out.find("disagrees"), std::string::npos) << first.out;
    const CliRun second = RunCli({"bench", "--games", "10", "--runs", "1", "--seed", "1"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(ChecksumLines(first.out).size(), 3u);
    EXPECT_EQ(ChecksumLines(first.out), ChecksumLines(second.out));
    const CliRun other = RunCli({"bench", "--games", "10", "--runs", "1", "--seed", "2"});
    EXPECT_NE(ChecksumLines(first.out), ChecksumLines(other.out));
}

// The bench's signature, as a chess engine pins its node count: the generated
// season's plays, the statistics over it and the scoring form's refresh. Any
// change to the generator, the rules or the statistics moves one of them.
TEST(Bench, SignatureMatchesTheReferenceValues) {
    const CliRun run = RunCli({"bench", "--games", "10", "--runs", "1", "--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> reference = {
        "checksum 788eec73b09cb0a7",  // the plays of the generated season
        "checksum 0db6d75dbf761dde",  // multi-game statistics
        "checksum 34f1c5e009db34bf",  // the refresh after one play
    };
    EXPECT_EQ(ChecksumLines(run.out), reference)
        << "The generated seasons or their statistics have changed. If the change is meant "
           "(a rule, the generator or a statistic changed on purpose), say in the commit "
           "message what moved and why, and copy the new values above:\n"
        << run.out;
}

TEST(Bench, RefusesBadArguments) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"bench", "--games"},
                                               {"bench", "--games", "5"},
                                               {"bench", "--runs", "0"},
                                               {"bench", "--fast", "1"}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args[1];
        EXPECT_NE(run.err.find("usage: tallyfold-cli bench"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace tally
