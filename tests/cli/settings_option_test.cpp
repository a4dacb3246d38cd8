// --settings FILE: the commands that count on a field take the league options
// of a settings file, --indoor puts the game indoors whatever the file says,
// and a settings file that cannot be read is refused before anything is written.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::CliRun;
using testing::ReadText;
using testing::RunCli;
using testing::SourcePath;

std::string SettingsText(bool indoor) {
    return std::string(
               "Top, Left       : 0,0\nBottom, Right   : 480,640\nSound is        : 1\n"
               "Indoor Field    : ") +
           (indoor ? "1" : "0") +
           "\nTime Outs/Half  : 3\nMins Per Quarter: 15\nKick Off From   : 35\n"
           "Safety Kick From: 25\nWallpaper Orient: 0\nWallpaper BMP   : logo.bmp\n";
}

class SettingsOption : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(indoorIni_) << SettingsText(true);
        std::ofstream(outdoorIni_) << SettingsText(false);
    }

    // What a command makes of the sample game with `extra` options: what it
    // prints, or the picture it writes.
    struct Made {
        int status;
        std::string made;
        std::string err;
    };
    Made Run(const std::vector<std::string>& command, const std::vector<std::string>& extra) {
        std::vector<std::string> args = command;
        args.push_back(SourcePath("examples/sample-game.gam"));
        const bool chart = command.front() == "chart";
        if (command.front() == "export-xml") {
            args.insert(args.end(), {"-o", "-"});
        }
        const std::string svg = dir_.File("chart-" + std::to_string(runs_++) + ".svg");
        if (chart) {
            args.insert(args.end(), {"--quarter", "2", "-o", svg});
        }
        args.insert(args.end(), extra.begin(), extra.end());
        const CliRun run = RunCli(args);
        return {run.status, chart ? ReadText(svg) : run.out, run.err};
    }

    testing::TempDir dir_;
    std::string indoorIni_ = dir_.File("indoor.ini");
    std::string outdoorIni_ = dir_.File("outdoor.ini");
    int runs_ = 0;
};

const std::vector<std::vector<std::string>> kCommands = {
    {"playbyplay"}, {"plays"}, {"chart"}, {"report", "drives"}, {"report", "live"}, {"export-xml"}};

TEST_F(SettingsOption, TheFileSetsTheFieldAndIndoorOverridesIt) {
    for (const auto& command : kCommands) {
        SCOPED_TRACE(command.back());
        const Made outdoor = Run(command, {});
        const Made indoor = Run(command, {"--indoor"});
        ASSERT_EQ(outdoor.status, 0) << outdoor.err;
        ASSERT_EQ(indoor.status, 0) << indoor.err;
        ASSERT_NE(indoor.made, outdoor.made);  // the sample game shows the field type
        EXPECT_EQ(Run(command, {"--settings", outdoorIni_}).made, outdoor.made);
        EXPECT_EQ(Run(command, {"--settings", outdoorIni_, "--indoor"}).made, indoor.made);
        // An indoor file's kick-off line is held to the indoor half, so it is
        // compared with itself rather than with --indoor over the defaults.
        const Made fromFile = Run(command, {"--settings", indoorIni_});
        EXPECT_NE(fromFile.made, outdoor.made);
        EXPECT_EQ(Run(command, {"--settings", indoorIni_, "--indoor"}).made, fromFile.made);
    }
}

// --rules fills its rule set's options: Classic is what the defaults count,
// the professional figures take the sample game's sacks off its passing.
TEST_F(SettingsOption, RulesCountTheGameByTheirSet) {
    const Made classic = Run({"report", "summary"}, {});
    ASSERT_EQ(classic.status, 0) << classic.err;
    EXPECT_EQ(Run({"report", "summary"}, {"--rules", "classic"}).made, classic.made);
    const Made pro = Run({"report", "summary"}, {"--rules", "pro"});
    ASSERT_EQ(pro.status, 0) << pro.err;
    EXPECT_NE(pro.made, classic.made);
    EXPECT_NE(Run({"report", "summary"}, {"--rules", "arena"}).status, 0);
}

TEST_F(SettingsOption, AnUnreadableFileIsRefused) {
    const std::string missing = dir_.File("nowhere/football.ini");
    for (const auto& command : kCommands) {
        SCOPED_TRACE(command.back());
        const Made run = Run(command, {"--settings", missing});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.made, "");
        EXPECT_EQ(run.err, "Can't read settings " + missing + "\n");
    }
}

}  // namespace
}  // namespace tally
