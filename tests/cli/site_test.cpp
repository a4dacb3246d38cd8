// tallyfold-cli site: the season read as the other commands read one, the
// folder made when missing, a folder that holds anything refused unless
// forced, and forced, only the earlier site's own stale pages removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/reports/report_game.h"
#include "core/model/game_file.h"
#include "run_cli.h"
#include "temp_dir.h"

namespace tally {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::RunCli;

class SiteCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(season_);
        Game first = testing::ReportGame();
        first.quarter = 4;
        ASSERT_TRUE(Save(first, season_ + "/a.gam"));
        Game second = testing::ReportGame("Kestrel Bay Otters", std::string(testing::kReportHome));
        second.plays.resize(48);
        ASSERT_TRUE(Save(second, season_ + "/b.gam"));
    }

    testing::TempDir dir_;
    std::string season_ = dir_.File("season");
    const std::string otters_ = "games/2026-10-03-brenmoor-badgers-at-kestrel-bay-otters";
};

TEST_F(SiteCommand, MakesTheFolderAndReadsTheSeasonAsTheOtherCommands) {
    const std::string site = dir_.File("web/season");
    const testing::CliRun run = RunCli({"site", season_, "-o", site});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Wrote " + site + "/index.html: 2 games, 3 teams, 12 files\n");
    EXPECT_EQ(run.err, "");
    const std::string index = ReadText(site + "/index.html");
    EXPECT_NE(index.find("href=\"" + otters_ + ".html\""), std::string::npos);

    // The same games listed on standard input and read on three threads: the same site.
    const std::string listed = dir_.File("listed");
    std::ofstream(dir_.File("list")) << season_ << "/a.gam\n" << season_ << "/b.gam\n";
    const testing::CliRun again =
        RunCli({"site", "--files-from", "-", "--jobs", "3", "-o", listed}, dir_.File("list"));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(ReadText(listed + "/index.html"), index);
    EXPECT_EQ(ReadText(listed + "/" + otters_ + ".html"), ReadText(site + "/" + otters_ + ".html"));

    // The league options reach every page: --indoor draws the indoor field.
    const std::string indoor = dir_.File("indoor");
    ASSERT_EQ(RunCli({"site", season_, "-o", indoor, "--indoor"}).status, 0);
    EXPECT_TRUE(ReadText(indoor + "/" + otters_ + "-q1.svg")
                    .starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"609\""));
}

TEST_F(SiteCommand, ReplacesAnEarlierSiteOnlyWhenForcedAndKeepsWhatIsNotItsOwn) {
    const std::string site = dir_.File("site");
    ASSERT_EQ(RunCli({"site", season_, "-o", site}).status, 0);
    std::ofstream(site + "/notes.txt") << "the editor's notes";
    std::ofstream(site + "/games/notes.txt") << "more notes";
    fs::copy_file(season_ + "/a.gam", site + "/games/kept.html");  // a game file, misnamed
    const std::string otters = site + "/" + otters_ + ".html";

    const testing::CliRun refused = RunCli({"site", season_ + "/a.gam", "-o", site});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "site: " + site + " is not empty; give --force to replace the site in it\n");
    EXPECT_TRUE(fs::exists(otters));

    // Forced with one game of the two: the other game's page and charts go.
    const testing::CliRun forced = RunCli({"site", season_ + "/a.gam", "-o", site, "--force"});
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_FALSE(fs::exists(otters));
    EXPECT_FALSE(fs::exists(site + "/" + otters_ + "-q1.svg"));
    EXPECT_EQ(ReadText(site + "/notes.txt"), "the editor's notes");
    EXPECT_TRUE(fs::exists(site + "/games/notes.txt"));
    EXPECT_TRUE(fs::exists(site + "/games/kept.html"));
    EXPECT_EQ(ReadText(site + "/index.html").find("Kestrel Bay Otters"), std::string::npos);
    // Every page the forced run wrote stays: those of a site of that game alone.
    const std::string alone = dir_.File("alone");
    ASSERT_EQ(RunCli({"site", season_ + "/a.gam", "-o", alone}).status, 0);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(alone)) {
        const fs::path relative = fs::relative(entry.path(), alone);
        EXPECT_TRUE(fs::exists(site / relative)) << relative;
    }
}

TEST_F(SiteCommand, RefusesWithoutWritingASite) {
    const std::string site = dir_.File("out");
    std::ofstream(dir_.File("file")) << "x";
    std::ofstream(dir_.File("notes.gam")) << "not a game";
    fs::create_directory(dir_.File("empty"));
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"site", "-o", site}, 2, "name the season's game files"},
        {{"site", season_}, 2, "-o is required"},
        {{"site", season_, "-o", dir_.File("file")}, 1, "is not a folder"},
        {{"site", season_, "-o", site, "--settings", dir_.File("none.ini")},
         1,
         "Can't read settings"},
        {{"site", dir_.File("empty"), "-o", site}, 1, "name no game file"},
        {{"site", dir_.File("notes.gam"), "-o", site}, 1, "none of the game files could be read"},
    };
    for (const auto& c : cases) {
        const testing::CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.err << ": " << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.err << ": " << run.err;
        EXPECT_FALSE(fs::exists(site)) << c.err;
    }
}

}  // namespace
}  // namespace tally
