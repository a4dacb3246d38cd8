// Telling a file's kind from its bytes, naming it when a read finds the wrong
// kind, and which kinds of file a writer may replace.
#include "core/model/file_kind.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/model/file_io.h"
#include "core/model/game_file.h"
#include "core/model/team_file.h"
#include "sample_records.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::SampleGame;
using testing::SampleTeam;
using testing::TempDir;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(FileKind, ToldFromTheBytes) {
    const std::vector<std::uint8_t> game = EncodeGame(SampleGame(30));
    const std::vector<std::uint8_t> team = EncodeTeamFile(SampleTeam("Lions", 33));
    std::vector<std::uint8_t> cutGame = game;
    cutGame.resize(game.size() - 100);
    std::vector<std::uint8_t> longTeam = team;
    longTeam.push_back(0);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        FileKind kind;
    } cases[] = {
        {"a game", game, FileKind::kGame},
        {"a team", team, FileKind::kTeam},
        {"nothing", {}, FileKind::kEmpty},
        {"a scorer's log", Bytes("home a.tem\nvisitor b.tem\n"), FileKind::kOther},
        {"a game cut short", cutGame, FileKind::kOther},
        {"a team with a byte after its roster", longTeam, FileKind::kOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KindOfBytes(c.bytes), c.kind);
    }
}

// A game file read as a team once passed (its header and home team read as a
// team image with spare bytes), and a team read as a game named a roster
// count; both now say what the file is.
TEST(FileKind, AReadOfTheWrongKindNamesWhatTheFileIs) {
    TempDir dir;
    Game game = SampleGame(30);
    const std::string gamePath = dir.File("week1.gam");
    ASSERT_TRUE(Save(game, gamePath));
    Team team = SampleTeam("Lions", 33);
    team.path = dir.File("lions.tem");
    ASSERT_TRUE(SaveTeamFile(team));

    Team asTeam;
    const FileResult readAsTeam = LoadTeamFile(asTeam, gamePath);
    EXPECT_EQ(readAsTeam.status, FileStatus::kDamaged);
    EXPECT_EQ(readAsTeam.reason, gamePath + " is a game file, not a team");

    Game asGame;
    const FileResult readAsGame = Load(asGame, team.path);
    EXPECT_EQ(readAsGame.status, FileStatus::kDamaged);
    EXPECT_EQ(readAsGame.reason, team.path + " is a team file, not a game");

    // A missing file says so once, without "not a readable file".
    const FileResult missing = Load(asGame, dir.File("absent.gam"));
    EXPECT_EQ(missing.reason, dir.File("absent.gam") + ": No such file or directory");
}

TEST(FileKind, AGameOrTeamFileIsReplacedOnlyByItsOwnKind) {
    TempDir dir;
    Game game = SampleGame(5);
    const std::string gamePath = dir.File("g.gam");
    ASSERT_TRUE(Save(game, gamePath));
    Team team = SampleTeam("Lions", 3);
    team.path = dir.File("t.tem");
    ASSERT_TRUE(SaveTeamFile(team));
    const std::string text = dir.File("notes.txt");
    std::ofstream(text) << "notes";
    const std::string empty = dir.File("empty");
    std::ofstream{empty};
    const std::string missing = dir.File("missing");

    const struct {
        const std::string& path;
        FileKind writing;
        bool force;
        bool allowed;
        bool forceAllows;
        const char* names;  // what the refusal says is there
    } cases[] = {
        {gamePath, FileKind::kGame, false, true, false, ""},
        {team.path, FileKind::kTeam, false, true, false, ""},
        {missing, FileKind::kGame, false, true, false, ""},
        {empty, FileKind::kTeam, false, true, false, ""},
        {text, FileKind::kOther, false, true, false, ""},
        {gamePath, FileKind::kTeam, false, false, false, "is a game file; a team file never"},
        {gamePath, FileKind::kTeam, true, false, false, "is a game file; a team file never"},
        {team.path, FileKind::kGame, true, false, false, "is a team file; a game file never"},
        {gamePath, FileKind::kOther, false, false, false, "is a game file; no other kind"},
        {team.path, FileKind::kOther, false, false, false, "is a team file; no other kind"},
        {text, FileKind::kGame, false, false, true, "is neither a game nor a team file"},
        {text, FileKind::kTeam, false, false, true, "is neither a game nor a team file"},
        {text, FileKind::kGame, true, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " writing " + std::to_string(static_cast<int>(c.writing)) +
                     (c.force ? " forced" : ""));
        const ReplaceVerdict verdict = CheckReplaceable(c.path, c.writing, c.force);
        EXPECT_EQ(verdict.allowed, c.allowed);
        EXPECT_EQ(verdict.forceAllows, c.forceAllows);
        if (!c.allowed) {
            EXPECT_EQ(verdict.reason.rfind(c.path, 0), 0u) << verdict.reason;
            EXPECT_NE(verdict.reason.find(c.names), std::string::npos) << verdict.reason;
        }
    }
}

}  // namespace
}  // namespace tally
