// tallyfold-cli report live: the live game page written once, replacing the
// file each time, or printed; a page that cannot be written is reported.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::ReadText;
using testing::RunCli;
using testing::SourcePath;

TEST(LivePageCommand, WritesThePageAndReplacesItNextTime) {
    testing::TempDir dir;
    const std::string page = dir.File("live.html");
    std::ofstream(page) << "an older page that must not survive";
    const std::string game = SourcePath("examples/sample-game.gam");

    const testing::CliRun run = RunCli({"report", "live", game, "--export", page});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Wrote " + page + " as a live page\n");
    const std::string written = ReadText(page);
    EXPECT_TRUE(written.starts_with("<!DOCTYPE html>\n")) << written.substr(0, 80);
    EXPECT_NE(written.find("<meta http-equiv=\"refresh\" content=\"15\">"), std::string::npos);
    EXPECT_NE(written.find("<h1>Kestrel Bay Otters 19 at Brenmoor Ravens 18</h1>"),
              std::string::npos);
    EXPECT_EQ(written.find("older page"), std::string::npos);

    // Printed without --export: the same page.
    const testing::CliRun printed = RunCli({"report", "live", game});
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, written);
}

TEST(LivePageCommand, RefusesWhatItCannotDo) {
    testing::TempDir dir;
    const std::string game = SourcePath("examples/sample-game.gam");
    const struct {
        std::vector<std::string> args;
        int status;
        const char* err;
    } cases[] = {
        {{"report", "live", game, "--export", dir.File("gone/live.html")}, 1, "Can't write"},
        {{"report", "live", dir.File("missing.gam")}, 1, "Can't load game"},
        {{"report", "live", game, "--append", "--export", dir.File("a.html")}, 2, "--append"},
    };
    for (const auto& c : cases) {
        const testing::CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back() << ": " << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace tally
