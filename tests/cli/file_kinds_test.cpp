// Every command that writes a file, given the wrong kind of file: a game or
// team file is never replaced by another kind, a game or team writer takes an
// unrecognised file only with --force, and each refusal is one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "golden_file.h"
#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::RunCli;
using testing::SourcePath;

class FileKindsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy_file(SourcePath("examples/sample-game.gam"), game_);
        fs::copy_file(SourcePath("examples/brenmoor-ravens.tem"), team_);
        fs::copy_file(SourcePath("examples/kestrel-bay-otters.tem"),
                      dir_.File("kestrel-bay-otters.tem"));
        // The sample log names its teams beside it.
        fs::copy_file(SourcePath("examples/sample-game.log"), log_);
        std::ofstream(notes_) << "notes kept by hand\n";
        std::ofstream(svg_) << "<svg></svg>\n";
    }

    testing::TempDir dir_;
    std::string game_ = dir_.File("week1.gam");
    std::string team_ = dir_.File("brenmoor-ravens.tem");
    std::string log_ = dir_.File("week1.log");
    std::string notes_ = dir_.File("notes.txt");
    std::string svg_ = dir_.File("chart.svg");
    std::string import_ = SourcePath("examples/brenmoor-ravens.txt");
};

TEST_F(FileKindsTest, RefusalsNameWhatIsThereAndLeaveItAlone) {
    const struct {
        std::vector<std::string> args;
        const std::string& target;
        std::string says;
    } cases[] = {
        // An edit of a team given a game: once it shrank the game to a team.
        {{"set-starters", game_}, game_, game_ + " is a game file, not a team"},
        {{"set-starters", game_, "--quarterback", "Lucan Brannock"},
         game_,
         game_ + " is a game file, not a team"},
        {{"import-team", import_, game_}, game_, game_ + " is a game file; a team file never"},
        {{"chart", game_, "--quarter", "1", "-o", game_},
         game_,
         game_ + " is a game file; no other kind"},
        {{"score", log_, "-o", team_}, team_, team_ + " is a team file; a game file never"},
        {{"score", log_, "-o", notes_},
         notes_,
         notes_ + " is neither a game nor a team file; give --force"},
        {{"import-team", import_, notes_},
         notes_,
         notes_ + " is neither a game nor a team file; give --force"},
        {{"report", "summary", game_, "--export", team_, "--overwrite"},
         team_,
         team_ + " is a team file; no other kind"},
        {{"report", "summary", team_}, team_, team_ + " is a team file, not a game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        const std::string before = ReadText(c.target);
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(c.target), before);
    }
}

TEST_F(FileKindsTest, OwnKindsAndForcedWritesGoOn) {
    const struct {
        std::vector<std::string> args;
        const std::string& target;
    } cases[] = {
        {{"score", log_, "-o", game_}, game_},
        {{"import-team", import_, team_}, team_},
        {{"set-starters", team_, "--punter", "Tobin Oakes"}, team_},
        {{"chart", game_, "--quarter", "2", "-o", svg_}, svg_},
        {{"report", "summary", game_, "--export", notes_, "--overwrite"}, notes_},
        {{"score", log_, "-o", notes_, "--force"}, notes_},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
    }
    // The forced file is a game now.
    EXPECT_EQ(RunCli({"report", "summary", notes_}).status, 0);
}

}  // namespace
}  // namespace tally
