// Team files: round trip, version 11 rosters and the failures a caller sees.
#include "core/model/team_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/model/file_io.h"
#include "sample_records.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::SampleTeam;
using testing::TempDir;

TEST(TeamFile, SavedTeamReadsBackWithRosterOrderAndStarters) {
    TempDir dir;
    Team team = SampleTeam("Lions", 45);
    team.path = dir.File("lions.tem");
    ASSERT_TRUE(SaveTeamFile(team));

    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(team.path, bytes));
    EXPECT_EQ(bytes.size(), 703u + 12u + 45u * 41u);

    // Moved elsewhere, the file still reads: its stored path is not used.
    const std::string moved = dir.File("moved.tem");
    std::filesystem::rename(team.path, moved);
    Team loaded;
    ASSERT_TRUE(LoadTeamFile(loaded, moved));
    EXPECT_EQ(loaded.path, moved);
    loaded.path = team.path;
    EXPECT_EQ(loaded, team);
    EXPECT_EQ(EncodeTeamFile(loaded), bytes);
}

TEST(TeamFile, LongTextsAreCutToTheirFields) {
    Team team;
    team.name.Set(std::string(24, 'N'));
    team.coach.Set(std::string(40, 'C'));
    team.path = std::string(300, 'p');
    Team loaded;
    ASSERT_TRUE(DecodeTeamFile(EncodeTeamFile(team), loaded));
    EXPECT_EQ(loaded.name.str(), std::string(24, 'N'));
    EXPECT_EQ(loaded.coach.str(), std::string(24, 'C'));
}

TEST(TeamFile, Version11RosterTakesItsOnePositionByStarterStatus) {
    struct Case {
        std::int32_t status, position, offensive, defensive;
    };
    const Case cases[] = {{1, 6, 6, 0}, {2, 6, 0, 6}, {0, 6, 0, 6}, {3, 13, 0, 13}};
    ByteWriter out;
    EncodeTeamImage(out, Team{});
    std::vector<std::uint8_t> bytes = out.Take();
    bytes.resize(703);  // keep the fixed part, write an old roster block
    ByteWriter roster;
    roster.I32(static_cast<std::int32_t>(std::size(cases)));
    for (const Case& c : cases) {
        roster.Text(NameText("Old"));
        roster.I32(c.status * 10);
        roster.I32(c.position);
        roster.I32(c.status);
    }
    bytes.insert(bytes.end(), roster.bytes().begin(), roster.bytes().end());

    Team team;
    ASSERT_TRUE(DecodeTeamFile(bytes, team));
    ASSERT_EQ(team.playerCount(), 4);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(team[i].offensivePosition, cases[i].offensive) << "status " << cases[i].status;
        EXPECT_EQ(team[i].defensivePosition, cases[i].defensive) << "status " << cases[i].status;
        EXPECT_EQ(team[i].starterStatus, cases[i].status);
        EXPECT_EQ(team[i].number, cases[i].status * 10);
    }
}

TEST(TeamFile, MissingFileLeavesTheTeamAsItWas) {
    TempDir dir;
    Team team = SampleTeam("Kept", 2);
    const FileResult r = LoadTeamFile(team, dir.File("absent.tem"));
    EXPECT_EQ(r.status, FileStatus::kCannotOpen);
    EXPECT_EQ(team.path, dir.File("absent.tem"));
    EXPECT_EQ(team.name, "Kept");
    EXPECT_EQ(team.playerCount(), 2);
}

TEST(TeamFile, DamagedFilesAreReported) {
    const std::vector<std::uint8_t> whole = EncodeTeamFile(SampleTeam("Lions", 3));
    for (std::size_t length :
         {std::size_t{0}, std::size_t{500}, std::size_t{703}, std::size_t{710}, whole.size() - 1}) {
        Team team;
        EXPECT_EQ(DecodeTeamFile(std::span(whole).first(length), team).status, FileStatus::kDamaged)
            << "length " << length;
    }
    Team team;
    EXPECT_FALSE(DecodeTeamFile(std::span(whole).first(whole.size() - 1), team));
    EXPECT_EQ(team.playerCount(), 2) << "the whole players before the cut are kept";
}

TEST(TeamFile, SaveToAnUncreatableFileIsReported) {
    TempDir dir;
    Team team;
    team.path = dir.File("missing/folder/team.tem");
    EXPECT_FALSE(SaveTeamFile(team).ok());
}

}  // namespace
}  // namespace tally
