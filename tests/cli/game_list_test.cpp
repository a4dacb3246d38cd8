// The games of a command over many games given as a folder or listed in a file
// (or on standard input): the same output as the same names given one by one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../core/reports/report_game.h"
#include "core/model/game_file.h"
#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

namespace fs = std::filesystem;
using testing::RunCli;

const std::string kBadgers(testing::kReportHome);

class GameListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(season_);
        fs::create_directory(season_ + "/older.gam");  // a folder, not a game
        // Saved out of name order: the folder gives them in name order.
        Game second = testing::ReportGame("Kestrel Bay Otters", kBadgers);
        second.plays.resize(48);
        ASSERT_TRUE(Save(second, season_ + "/b-otters-badgers.gam").ok());
        Game first = testing::ReportGame();
        ASSERT_TRUE(Save(first, season_ + "/a-badgers-hawks.gam").ok());
        Game third = testing::ReportGame(kBadgers, "Far Travellers");
        third.plays.resize(90);
        ASSERT_TRUE(Save(third, season_ + "/c-badgers-travellers.gam").ok());
        std::ofstream(season_ + "/notes.txt") << "not a game";
        byName_ = {season_ + "/a-badgers-hawks.gam", season_ + "/b-otters-badgers.gam",
                   season_ + "/c-badgers-travellers.gam"};
    }

    std::string List(const std::string& name, const std::string& text) {
        const std::string path = dir_.File(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    testing::TempDir dir_;
    std::string season_ = dir_.File("season");
    std::vector<std::string> byName_;
};

TEST_F(GameListTest, FolderAndListsGiveWhatTheNamesOneByOneGive) {
    const std::vector<std::vector<std::string>> commands = {
        {"report", "individual", "--team", kBadgers},
        {"report", "team", "--team", kBadgers, "--csv"},
        {"report", "standings"},
        {"report", "leaders", "--category", "rusher", "--json"},
        {"report", "individual", "--list-teams"},
        {"plays", "--csv"},
    };
    const std::string& a = byName_[0];
    const std::string& b = byName_[1];
    const std::string& c = byName_[2];
    const std::string listed = List("list.txt", a + "\n" + b + "\r\n\n" + c + "\n");
    const std::string lastTwo = List("last-two.txt", b + "\n" + c);
    struct Way {
        const char* what;
        std::vector<std::string> args;
        std::string input = "/dev/null";
    };
    const std::vector<Way> ways = {
        {"the folder", {season_}},
        {"a list file", {"--files-from", listed}},
        {"a list on standard input", {"--files-from", "-"}, listed},
        {"a name, then a list", {a, "--files-from", lastTwo}},
        {"a list through a named pipe", {"--files-from", dir_.File("pipe")}},
        // The names as people write them among options, and after "--".
        {"names between options", {a, "--jobs", "2", b, c}},
        {"names after --", {"--jobs=1", "--", a, b, c}},
    };
    // A pipe is read once, as it comes: nothing may be read ahead of the names.
    ASSERT_EQ(::mkfifo(dir_.File("pipe").c_str(), 0600), 0);
    for (std::vector<std::string> command : commands) {
        const std::size_t given = command.size();
        command.insert(command.end(), byName_.begin(), byName_.end());
        const auto oneByOne = RunCli(command);
        ASSERT_EQ(oneByOne.status, 0) << command[1] << oneByOne.err;
        ASSERT_NE(oneByOne.out, "");
        command.resize(given);
        for (const Way& way : ways) {
            SCOPED_TRACE(command[1] + (given > 2 ? " " + command[2] : "") + ", " + way.what);
            std::vector<std::string> args = command;
            args.insert(args.end(), way.args.begin(), way.args.end());
            std::jthread writer;
            if (args.back() == dir_.File("pipe")) {
                writer = std::jthread([&] {
                    std::ofstream(args.back()) << a << '\n' << b << "\n" << c;
                });
            }
            const auto run = RunCli(args, way.input);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out, oneByOne.out);
            EXPECT_EQ(run.err, oneByOne.err);
        }
    }
}

TEST_F(GameListTest, AListOrFolderThatCannotBeReadOrNamesNothingIsRefusedInOneLine) {
    fs::create_directory(dir_.File("empty"));
    const std::string emptyList = List("empty.txt", "\n\n");
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"report", "standings", "--files-from", dir_.File("missing.txt")},
         "report: Can't read list " + dir_.File("missing.txt") + ": No such file or directory\n"},
        {{"report", "standings", dir_.File("empty")},
         "report: the folders and lists given name no game file\n"},
        {{"report", "individual", "--team", kBadgers, "--files-from", emptyList},
         "report: the folders and lists given name no game file\n"},
        {{"plays", "--files-from", dir_.File("missing.txt")},
         "plays: Can't read list " + dir_.File("missing.txt") + ": No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.says);
    }
}

}  // namespace
}  // namespace tally
