// What every command shares: its --help, one style of usage error, and whole
// numbers read in decimal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/version.h"
#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TempDir;

std::string Joined(const std::vector<std::string>& args) {
    std::string joined;
    for (const std::string& a : args) {
        joined += a + ' ';
    }
    return joined;
}

TEST(CommandOptions, EveryCommandHelpNamesItsOptions) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> names;
    } cases[] = {
        {{"playbyplay", "--help"}, {"GAME.gam", "--title", "--settings", "--indoor"}},
        {{"score", "-h"}, {"LOG", "-o", "--explain"}},
        {{"set-starters", "--help"},
         {"TEAM.tem", "--quarterback", "--kicker", "--field-goal-kicker", "--punter"}},
        {{"generate", "--help"}, {"--games", "--teams", "--seed", "--out", "--logs"}},
        {{"report", "--help"}, {"--list-teams", "summary", "individual", "team"}},
        {{"report", "individual", "--help"}, {"--team", "--category", "--sort", "--export"}},
        {{"dump", "--help"}, {"FILE"}},
        {{"import-team", "--help"}, {"IN.txt", "OUT.tem"}},
        {{"help", "report"}, {"--list-teams", "standings", "leaders", "live"}},
        {{"help", "report", "individual"}, {"Usage: tallyfold-cli report individual", "--team"}},
        // The defaults a user leaves out are shown.
        {{"generate", "--help"}, {"=16", "=8", "--seed S=1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        for (const std::string& name : c.names) {
            EXPECT_NE(run.out.find(name), std::string::npos) << name << " in\n" << run.out;
        }
    }
}

TEST(CommandOptions, VersionAndTopHelpAnswerWithoutACommand) {
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, std::string("tallyfold-cli ") + kVersionText + "\n");
    // The manual page is made from this text: its exit statuses are the programs'.
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0) << help.err;
    for (const char* part : {"--version", "report", "Exit status:", "  2  a usage error"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part << " in\n" << help.out;
    }
}

TEST(CommandOptions, UsageErrorsAreOneLineNamingTheCommandAndTheReason) {
    const struct {
        std::vector<std::string> args;
        std::string usage;   // how the line starts
        std::string reason;  // what it says went wrong
    } cases[] = {
        {{"import-team", "only.txt"}, "usage: tallyfold-cli import-team IN.txt OUT.tem", "OUT.tem"},
        {{"dump", "a.gam", "b.gam"}, "usage: tallyfold-cli dump FILE", "b.gam"},
        {{"dump", "notes.txt"}, "usage: tallyfold-cli dump FILE", "neither a game file"},
        {{"score", "game.log"}, "usage: tallyfold-cli score LOG", "--explain"},
        {{"generate", "--teams", "two", "--out", "x"}, "usage: tallyfold-cli generate", "two"},
        {{"report", "team", "--category", "passer", "x.gam"},
         "usage: tallyfold-cli report team ",
         "--category"},
        {{"set-starters", "t.tem", "--punter"}, "usage: tallyfold-cli set-starters", "--punter"},
        {{}, "usage: tallyfold-cli COMMAND", "tallyfold-cli help"},
        {{"help", "nope"}, "tallyfold-cli: unknown command 'nope'", "help"},
        {{"report"}, "usage: tallyfold-cli report", "individual, team, standings, leaders or live"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(c.usage, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

TEST(CommandOptions, WholeNumbersAreDecimal) {
    TempDir dir;
    // Read as octal, 010 would make eight teams.
    const CliRun run =
        RunCli({"generate", "--games", "0", "--teams", "010", "--out", dir.File("s")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "wrote 10 team files and 0 game files to " + dir.File("s") + "\n");
    for (const char* number : {"0x10", "+5", "-1", "1e3", " 7", ""}) {
        const CliRun refused = RunCli({"generate", "--seed", number, "--out", dir.File("t")});
        EXPECT_EQ(refused.status, 2) << '"' << number << '"';
    }
}

}  // namespace
}  // namespace tally
