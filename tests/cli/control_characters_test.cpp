// Names with control characters, as a hostile team file holds them: shown
// escaped on a terminal and in messages, kept as stored in files and pipes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::RunCli;
using testing::RunCliOnTerminal;

class ControlCharacters : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(dir_.File("evil.txt"))
            << "Evil\x1b[2J\nCoach\nAsst\nKick Er,K,1\nRet Urner,RB,2\n";
        std::ofstream(dir_.File("other.txt"))
            << "Other\rX\nCoach\nAsst\nKick Er,K,1\nRet Urner,RB,2\n";
        std::ofstream(dir_.File("g.log"))
            << "game date=1/2/2026\nhome evil.tem\nvisitor other.tem\nstart kicking=home\n"
               "kick-off kicker=1 returner=2 kicked-to=V5 to=V20 clock=15:00\n";
        ASSERT_EQ(RunCli({"import-team", dir_.File("evil.txt"), dir_.File("evil.tem")}).status, 0);
        ASSERT_EQ(RunCli({"import-team", dir_.File("other.txt"), dir_.File("other.tem")}).status,
                  0);
        ASSERT_EQ(RunCli({"score", dir_.File("g.log"), "-o", game()}).status, 0);
    }
    std::string game() const { return dir_.File("g.gam"); }

    testing::TempDir dir_;
};

TEST_F(ControlCharacters, ATerminalShowsThemEscaped) {
    const testing::CliRun run = RunCliOnTerminal({"playbyplay", game(), "--title"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Play By Play, Evil\\x1b[2J vs Other\\x0dX, 1/2/2026\n"))
        << run.out;
}

TEST_F(ControlCharacters, AFileOrPipeGetsTheBytesAsStored) {
    const testing::CliRun run = RunCli({"playbyplay", game(), "--title"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Play By Play, Evil\x1b[2J vs Other\rX, 1/2/2026\n"))
        << run.out;
}

// Every HTML the program writes declares UTF-8 and carries no control
// character of a name: the program's own page, the web page and the live page.
TEST_F(ControlCharacters, NoHtmlPageCarriesThem) {
    const struct {
        std::vector<std::string> args;
        const char* file;
    } cases[] = {
        {{"report", "playbyplay", game(), "--export"}, "own.htm"},
        {{"report", "summary", game(), "--page", "--export"}, "page.htm"},
        {{"report", "live", game(), "--export"}, "live.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> args = c.args;
        args.push_back(dir_.File(c.file));
        const testing::CliRun run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string page = testing::ReadText(dir_.File(c.file));
        EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
        EXPECT_NE(page.find("Evil\xEF\xBF\xBD[2J"), std::string::npos) << "ESC shown as U+FFFD";
        EXPECT_EQ(page.find('\x1b'), std::string::npos);
    }
}

TEST_F(ControlCharacters, MessagesShowThemEscapedWherever) {
    const std::string log = dir_.File("\x1b[2J.log");
    const std::string shown = dir_.File("\\x1b[2J.log");
    for (const auto& run :
         {RunCli({"score", log, "--explain"}), RunCliOnTerminal({"score", log, "--explain"})}) {
        EXPECT_EQ(run.status, 1);
        EXPECT_NE((run.err + run.out).find("Can't read scorer's log " + shown), std::string::npos)
            << run.err << run.out;
        EXPECT_EQ((run.err + run.out).find('\x1b'), std::string::npos);
    }
}

}  // namespace
}  // namespace tally
