// import-team, set-starters and dump, run as a user would run them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/model/game_file.h"
#include "core/model/team_file.h"
#include "golden_file.h"
#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::CliRun;
using testing::ExpectGolden;
using testing::GoldenPath;
using testing::ReadText;
using testing::RunCli;
using testing::SourcePath;
using testing::TempDir;

// The dump names the file it read; golden files hold PATH in its place.
std::string WithoutPath(std::string text, const std::string& path) {
    for (std::size_t at; (at = text.find(path)) != std::string::npos;) {
        text.replace(at, path.size(), "PATH");
    }
    return text;
}

TEST(ImportTeam, SampleTextBecomesATeamFile) {
    TempDir dir;
    const CliRun run =
        RunCli({"import-team", SourcePath("examples/brenmoor-ravens.txt"), dir.File("ravens")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Team File successfully created\n");
    const std::string made = dir.File("ravens.tem");
    ASSERT_TRUE(std::filesystem::exists(made)) << "the .tem extension is added";

    const CliRun dump = RunCli({"dump", made});
    EXPECT_EQ(dump.status, 0) << dump.err;
    ExpectGolden(GoldenPath("brenmoor-ravens-import.json"), WithoutPath(dump.out, made));
}

TEST(ImportTeam, BadLineIsRefusedAndNothingIsWritten) {
    TempDir dir;
    std::ofstream(dir.File("bad.txt")) << "Ravens\nCoach\nAssistant\nJones,QB,12\nSmith,K,100\n";
    const CliRun run = RunCli({"import-team", dir.File("bad.txt"), dir.File("bad.tem")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Line 5 has errors; See 'Teams and Rosters' in Help\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.File("bad.tem")));

    const CliRun missing = RunCli({"import-team", dir.File("absent.txt"), dir.File("x.tem")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("absent.txt"), std::string::npos);
}

TEST(SetStarters, NamesRosterPlayersOnly) {
    TempDir dir;
    const std::string team = dir.File("ravens.tem");
    std::filesystem::copy_file(SourcePath("examples/brenmoor-ravens.tem"), team);
    const CliRun ok = RunCli({"set-starters", team, "--punter", "Jory Marlow"});
    EXPECT_EQ(ok.status, 0) << ok.err;
    Team read;
    ASSERT_TRUE(LoadTeamFile(read, team));
    EXPECT_EQ(read.starterPunter, "Jory Marlow");
    EXPECT_EQ(read.starterQuarterback, "Lucan Brannock") << "others stay";

    const CliRun stranger = RunCli({"set-starters", team, "--kicker", "Nobody Known"});
    EXPECT_EQ(stranger.status, 1);
    EXPECT_EQ(stranger.err, "Nobody Known is not on the roster of Brenmoor Ravens\n");
    EXPECT_EQ(RunCli({"set-starters", team, "--goalie", "Jory Marlow"}).status, 2);
}

TEST(SetStarters, EachOptionNamesItsOwnStarter) {
    TempDir dir;
    const std::string team = dir.File("ravens.tem");
    std::filesystem::copy_file(SourcePath("examples/brenmoor-ravens.tem"), team);
    const CliRun run =
        RunCli({"set-starters", team, "--quarterback", "Jory Marlow", "--kicker", "Lucan Brannock",
                "--field-goal-kicker", "Jory Marlow", "--punter", "Lucan Brannock"});
    ASSERT_EQ(run.status, 0) << run.err;
    Team read;
    ASSERT_TRUE(LoadTeamFile(read, team));
    EXPECT_EQ(read.starterQuarterback, "Jory Marlow");
    EXPECT_EQ(read.starterKicker, "Lucan Brannock");
    EXPECT_EQ(read.starterFieldGoalKicker, "Jory Marlow");
    EXPECT_EQ(read.starterPunter, "Lucan Brannock");
}

TEST(Dump, GameFileShowsEveryField) {
    TempDir dir;
    Game game = Game::New(GameDate{2026, 12, 9});
    game.header.homeName.Set("Brenmoor Ravens");
    game.header.visitorName.Set("Kestrel Bay Otters");
    game.header.season = 2026;
    Player kicker;
    kicker.name.Set("Yannick Lockhart");
    kicker.number = 8;
    kicker.offensivePosition = 2;
    game.home.Add(kicker);
    Play kickOff;
    kickOff.playType = 4;
    kickOff.spotBefore = {35, 1};
    kickOff.kickSpot = {2, 0};
    kickOff.spotAfter = {24, 0};
    kickOff.kickResult = 1;
    kickOff.players[0] = kicker;
    game.AddPlay(kickOff);
    game.kickOffPending = 0;
    game.savedSpot = {24, 0};
    const std::string path = dir.File("game.gam");
    ASSERT_TRUE(Save(game, path));

    const CliRun run = RunCli({"dump", path});
    EXPECT_EQ(run.status, 0) << run.err;
    ExpectGolden(GoldenPath("dump-game.json"), WithoutPath(run.out, path));
}

TEST(Dump, RefusesDamagedFilesAndBadUse) {
    TempDir dir;
    std::ofstream(dir.File("short.gam")) << "too short";
    const CliRun damaged = RunCli({"dump", dir.File("short.gam")});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(std::count(damaged.err.begin(), damaged.err.end(), '\n'), 1) << damaged.err;
    EXPECT_EQ(damaged.out, "");

    EXPECT_EQ(RunCli({"dump"}).status, 2);
    EXPECT_EQ(RunCli({"dump", dir.File("notes.txt")}).status, 2);
    EXPECT_EQ(RunCli({"no-such-command"}).status, 2);
    EXPECT_EQ(RunCli({"help"}).status, 0);
}

}  // namespace
}  // namespace tally
