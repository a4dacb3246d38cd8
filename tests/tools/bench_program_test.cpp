// The bench program, run as a developer runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_cli.h"

namespace tally {
namespace {

using testing::CliRun;

CliRun RunBench(const std::vector<std::string>& args) {
    return testing::RunProgram(TALLYFOLD_BENCH_PATH, args);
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
    const CliRun first = RunBench({"--games", "10", "--runs", "1"});
    ASSERT_EQ(first.status, 0) << first.err;
    for (const char* figure :
         {"multi-game statistics over 10 game files", "read the same bytes", "Stat::Compute",
          "ComputeTeamVersusOpponents", "for 10 games", "per-play refresh of a 250-play game",
          "refresh after one play", "load and save the game", "peak memory"}) {
        EXPECT_NE(first.out.find(figure), std::string::npos) << figure << " in\n" << first.out;
    }
    EXPECT_EQ(first.out.find("disagrees"), std::string::npos) << first.out;
    const CliRun second = RunBench({"--games", "10", "--runs", "1", "--seed", "1"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(ChecksumLines(first.out).size(), 3u);
    EXPECT_EQ(ChecksumLines(first.out), ChecksumLines(second.out));
    const CliRun other = RunBench({"--games", "10", "--runs", "1", "--seed", "2"});
    EXPECT_NE(ChecksumLines(first.out), ChecksumLines(other.out));
}

// The bench's signature, as a chess engine pins its node count: the generated
// season's plays, the statistics over it and the scoring form's refresh. Any
// change to the generator, the rules or the statistics moves one of them.
TEST(Bench, SignatureMatchesTheReferenceValues) {
    const CliRun run = RunBench({"--games", "10", "--runs", "1", "--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> reference = {
        "checksum 4881b29d375e81d1",  // the plays of the generated season
        "checksum 0db6d75dbf761dde",  // multi-game statistics
        "checksum 34f1c5e009db34bf",  // the refresh after one play
    };
    EXPECT_EQ(ChecksumLines(run.out), reference)
        << "The generated seasons or their statistics have changed. If the change is meant "
           "(a rule, the generator or a statistic changed on purpose), say in the commit "
           "message what moved and why, and copy the new values above:\n"
        << run.out;
}

TEST(Bench, HelpNamesItsOptions) {
    const CliRun run = RunBench({"--help"});
    EXPECT_EQ(run.status, 0);
    // The defaults a user leaves out are shown.
    for (const char* name : {"--games", "--seed", "--runs R:INT in [1 - 1000]="}) {
        EXPECT_NE(run.out.find(name), std::string::npos) << name << " in\n" << run.out;
    }
}

TEST(Bench, RefusesBadArguments) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--games"}, {"--games", "5"}, {"--runs", "0"}, {"--runs", "1001"}, {"--fast", "1"}}) {
        const CliRun run = RunBench(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(run.err.rfind("usage: tallyfold-bench", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(args.back()), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace tally
