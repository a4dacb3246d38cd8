// The game selection: each file and team once, removal, files without a game,
// when OK is allowed, and the thousand-game limit.
#include "core/stats/game_selection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/model/game_file.h"
#include "game_builder.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::GameBuilder;
using Added = GameSelection::AddResult;

class GameSelectionTest : public ::testing::Test {
  protected:
    std::string SaveGame(const std::string& name, const char* home, const char* visitor) {
        GameBuilder g(home, visitor);
        return g.SaveAs(dir_.File(name));
    }
    std::vector<std::string> Names() const {
        return {selection_.teamNames().begin(), selection_.teamNames().end()};
    }

    testing::TempDir dir_;
    GameSelection selection_;
};

TEST_F(GameSelectionTest, SameFileIsListedOnceWhateverItsSpelling) {
    const std::string path = SaveGame("a.gam", "Hawks", "Owls");
    EXPECT_EQ(selection_.SelectGame(path), Added::kAdded);
    EXPECT_EQ(selection_.SelectGame(path), Added::kAlreadyChosen);
    const std::string roundabout = (dir_.path() / "." / "sub" / ".." / "a.gam").string();
    EXPECT_EQ(selection_.SelectGame(roundabout), Added::kAlreadyChosen);
    ASSERT_EQ(selection_.games().size(), 1u);
    EXPECT_TRUE(std::filesystem::path(selection_.games()[0]).is_absolute());
}

TEST_F(GameSelectionTest, EachTeamNameOnce) {
    selection_.SelectAll(std::vector<std::string>{SaveGame("a.gam", "Hawks", "Owls"),
                                                  SaveGame("b.gam", "Owls", "Hawks"),
                                                  SaveGame("c.gam", "Larks", "Larks")});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Hawks", "Owls", "Larks"}));
}

TEST_F(GameSelectionTest, RemovingAGameRemovesOnlyTheNamesNoOtherGameHas) {
    const std::vector<std::string> games = {SaveGame("a.gam", "Hawks", "Owls"),
                                            SaveGame("b.gam", "Larks", "Hawks")};
    selection_.SelectAll(games);
    // Its file may be gone by now; the names were read when it was chosen.
    std::filesystem::remove(games[1]);
    ASSERT_TRUE(selection_.RemoveGame(1));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Hawks", "Owls"}));
    EXPECT_FALSE(selection_.RemoveGame(1));
    ASSERT_TRUE(selection_.RemoveGame(0));
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(selection_.games().empty());
}

TEST_F(GameSelectionTest, FilesWithoutAGameHeaderCannotBeChosen) {
    const std::string shortFile = dir_.File("short.gam");
    std::ofstream(shortFile) << "not a game";
    const auto results = selection_.SelectAll(
        std::vector<std::string>{shortFile, dir_.File("missing.gam"), dir_.path().string()});
    EXPECT_EQ(results, std::vector<Added>(3, Added::kNotAGameFile));
    EXPECT_TRUE(selection_.games().empty());

    GameHeader header;
    EXPECT_EQ(ReadGameHeader(shortFile, header).status, FileStatus::kDamaged);
    EXPECT_EQ(ReadGameHeader(dir_.File("missing.gam"), header).status, FileStatus::kCannotOpen);
    ASSERT_TRUE(ReadGameHeader(SaveGame("a.gam", "Hawks", "Owls"), header));
    EXPECT_EQ(header.homeName.view(), "Hawks");
    EXPECT_EQ(header.visitorName.view(), "Owls");
}

TEST_F(GameSelectionTest, OkNeedsAGameAndATeam) {
    Stat stat;
    const auto noGame = selection_.Accept("Hawks", stat);
    ASSERT_TRUE(noGame);
    EXPECT_EQ(noGame->text, "Must Select at least one Game to Analyze");
    EXPECT_EQ(noGame->title, "No Game Selected");

    const std::string a = SaveGame("a.gam", "Hawks", "Owls");
    const std::string b = SaveGame("b.gam", "Owls", "Larks");
    selection_.SelectAll(std::vector<std::string>{a, b});
    for (std::string_view team : {"", "Falcons"}) {
        const auto noTeam = selection_.Accept(team, stat);
        ASSERT_TRUE(noTeam) << team;
        EXPECT_EQ(noTeam->text, "Must Choose a Team to Analyze");
        EXPECT_EQ(noTeam->title, "No Team Selected");
    }
    EXPECT_TRUE(stat.gameFiles.empty());

    EXPECT_FALSE(selection_.Accept("Owls", stat));
    EXPECT_EQ(stat.teamName.view(), "Owls");
    ASSERT_EQ(stat.gameCount(), 2);
    EXPECT_EQ(std::filesystem::path(stat.gameFiles[0]), std::filesystem::path(a));
    EXPECT_EQ(std::filesystem::path(stat.gameFiles[1]), std::filesystem::path(b));
}

TEST_F(GameSelectionTest, RefusesTheGameAfterTheThousandth) {
    GameHeader header;
    header.homeName.Set("Hawks");
    header.visitorName.Set("Owls");
    ByteWriter out;
    EncodeGameHeader(out, header);
    std::vector<std::string> paths;
    for (std::size_t i = 0; i <= GameSelection::kMaxGames; ++i) {
        paths.push_back(dir_.File("g" + std::to_string(i) + ".gam"));
        std::ofstream(paths.back(), std::ios::binary)
            .write(reinterpret_cast<const char*>(out.bytes().data()),
                   static_cast<std::streamsize>(out.size()));
    }
    const auto results = selection_.SelectAll(paths);
    EXPECT_EQ(results[GameSelection::kMaxGames - 1], Added::kAdded);
    EXPECT_EQ(results[GameSelection::kMaxGames], Added::kFull);
    EXPECT_EQ(selection_.games().size(), GameSelection::kMaxGames);
}

}  // namespace
}  // namespace tally
