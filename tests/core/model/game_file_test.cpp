// Game file: byte layout, round trips, version 11 conversion and damaged files.
#include "core/model/game_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/model/byte_codec.h"
#include "core/model/file_io.h"
#include "core/model/team_file.h"
#include "sample_records.h"
#include "temp_dir.h"

namespace tally {
namespace {

using testing::SampleGame;
using testing::SamplePlay;
using testing::SampleTeam;
using testing::TempDir;
using testing::WriteOldPlay;
using testing::WriteOldTeam;
using testing::WriteTrailer;

std::int32_t I32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    ByteReader r{std::span<const std::uint8_t>(b).subspan(at, 4)};
    return r.I32();
}

TEST(GameFile, RecordsHaveTheirFileSizes) {
    ByteWriter play;
    EncodePlay(play, SamplePlay(3));
    EXPECT_EQ(play.size(), 343u);
    ByteWriter header;
    EncodeGameHeader(header, SampleGame(0).header);
    EXPECT_EQ(header.size(), 284u);
    ByteWriter player;
    EncodePlayer(player, testing::SamplePlayer("A", 1));
    EXPECT_EQ(player.size(), 41u);
}

TEST(GameFile, FieldsSitAtTheirOffsets) {
    Game g = SampleGame(1);
    g.header.gameDate = {2025, 31, 12};
    g.plays[0].quarter = 0x01020304;
    g.plays[0].kickSpot = {27, 1};
    g.plays[0].players[5].number = 88;
    const std::vector<std::uint8_t> bytes = EncodeGame(g);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[200])), "Lions");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[225])), "Bears");
    EXPECT_EQ(I32At(bytes, 258), 2025);
    EXPECT_EQ(bytes[262], 31);
    EXPECT_EQ(bytes[263], 12);
    EXPECT_EQ(I32At(bytes, 264), 30);  // minute
    EXPECT_EQ(I32At(bytes, 268), 19);  // hour
    EXPECT_EQ(I32At(bytes, 280), 2026);
    // Home image: stored path, names, then the roster block heading at 703.
    const std::size_t home = 284;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[home])), "/teams/Lions.tem");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[home + 260])), "Lions");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[home + 603])), "Quarterback");
    EXPECT_EQ(I32At(bytes, home + 595), 7);
    EXPECT_EQ(I32At(bytes, home + 703), -1);
    EXPECT_EQ(I32At(bytes, home + 707), 12);
    EXPECT_EQ(I32At(bytes, home + 711), 3);
    const std::size_t visitor = home + 715 + 3 * 41;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[visitor + 260])), "Bears");
    const std::size_t playBlock = visitor + 715 + 2 * 41;
    EXPECT_EQ(I32At(bytes, playBlock), -1);
    EXPECT_EQ(I32At(bytes, playBlock + 4), 12);
    EXPECT_EQ(I32At(bytes, playBlock + 8), 1);
    const std::size_t play = playBlock + 12;
    EXPECT_EQ(bytes[play + 5], 0x04);  // little-endian quarter
    EXPECT_EQ(bytes[play + 8], 0x01);
    EXPECT_EQ(bytes[play + 53], 1);  // spareFlag
    EXPECT_EQ(I32At(bytes, play + 72), 27);
    EXPECT_EQ(bytes[play + 76], 1);
    EXPECT_EQ(I32At(bytes, play + 93 + 5 * 41 + 25), 88);
    EXPECT_EQ(bytes.size(), play + 343 + 21);
}

TEST(GameFile, GameWithoutPlaysEndsWithEmptyBlockAndTrailer) {
    Game g = SampleGame(0);
    const std::vector<std::uint8_t> bytes = EncodeGame(g);
    const std::size_t trailer = bytes.size() - 21;
    EXPECT_EQ(I32At(bytes, trailer - 12), -1);
    EXPECT_EQ(I32At(bytes, trailer - 8), 12);
    EXPECT_EQ(I32At(bytes, trailer - 4), 0);
    EXPECT_EQ(I32At(bytes, trailer), 21);
    EXPECT_EQ(I32At(bytes, trailer + 4), 17);
    EXPECT_EQ(I32At(bytes, trailer + 8), 3);
    EXPECT_EQ(bytes[trailer + 12], 1);  // isNew of an unsaved game
    EXPECT_EQ(bytes[trailer + 13], 0);
    EXPECT_EQ(bytes[trailer + 14], 1);  // conversionPending
    EXPECT_EQ(bytes[trailer + 15], 0);
    EXPECT_EQ(I32At(bytes, trailer + 16), 42);
    EXPECT_EQ(bytes[trailer + 20], 1);
}

TEST(GameFile, SaveAndLoadKeepEveryByte) {
    TempDir dir;
    Game original = SampleGame(40);
    ASSERT_TRUE(Save(original, dir.File("game.gam")));
    EXPECT_EQ(original.path, dir.File("game.gam"));

    Game loaded = Game::New(GameDate{2000, 1, 1});
    ASSERT_TRUE(Load(loaded, dir.File("game.gam")));
    EXPECT_EQ(loaded.isNew, 0);
    EXPECT_EQ(loaded.plays, original.plays);
    EXPECT_EQ(loaded.header, original.header);
    EXPECT_EQ(loaded.home.players(), original.home.players());
    EXPECT_EQ(loaded.visitor.starterPunter, original.visitor.starterPunter);
    EXPECT_EQ(loaded.savedSpot, original.savedSpot);
    EXPECT_EQ(loaded.conversionPending, 1);
    // The teams' stored paths are not read back: the in-memory paths stay.
    EXPECT_EQ(loaded.home.path, Team::kNoFilePath);

    loaded.home.path = original.home.path;
    loaded.visitor.path = original.visitor.path;
    loaded.isNew = original.isNew;
    EXPECT_EQ(EncodeGame(loaded), EncodeGame(original));
}

TEST(GameFile, LoadingClearsIsNewAndReplacesPlaysAndPlayers) {
    Game stored = SampleGame(2);
    stored.isNew = 1;
    Game target = SampleGame(9);
    target.home = SampleTeam("Other", 30);
    ASSERT_TRUE(DecodeGame(EncodeGame(stored), target));
    EXPECT_EQ(target.isNew, 0);
    EXPECT_EQ(target.playCount(), 2);
    EXPECT_EQ(target.home.playerCount(), 3);
}

TEST(GameFile, Version11FileIsConvertedAndSavedAsVersion12) {
    Play situation = SamplePlay(5);
    ByteWriter out;
    EncodeGameHeader(out, SampleGame(0).header);
    WriteOldTeam(out, "Old Home");
    WriteOldTeam(out, "Old Visitor");
    out.I32(2);
    WriteOldPlay(out, situation);
    WriteOldPlay(out, situation);
    WriteTrailer(out);

    Game g = Game::New(GameDate{2000, 1, 1});
    ASSERT_TRUE(DecodeGame(out.bytes(), g)) << "old file refused";
    ASSERT_EQ(g.home.playerCount(), 3);
    EXPECT_EQ(g.home.name, "Old Home");
    const auto& roster = g.home.players();
    EXPECT_EQ(roster[0].offensivePosition, 6);
    EXPECT_EQ(roster[0].defensivePosition, 0);
    EXPECT_EQ(roster[1].offensivePosition, 0);
    EXPECT_EQ(roster[1].defensivePosition, 6);
    EXPECT_EQ(roster[2].defensivePosition, 6);
    EXPECT_EQ(roster[2].number, -1);

    ASSERT_EQ(g.playCount(), 2);
    const Play& play = g.plays[1];
    EXPECT_EQ(play.playType, situation.playType);
    EXPECT_EQ(play.kickSpot, situation.kickSpot);
    EXPECT_EQ(play.defPenaltyYards, situation.defPenaltyYards);
    EXPECT_EQ(play.players[0].name, "Passer");
    EXPECT_EQ(play.players[0].offensivePosition, 1);
    EXPECT_EQ(play.players[3].defensivePosition, 13);
    EXPECT_EQ(play.players[3].number, 53);
    EXPECT_EQ(play.reservedWord, 0);
    EXPECT_EQ(g.homeScore, 14);
    EXPECT_EQ(g.kickOffPending, 1);
    EXPECT_EQ(g.savedSpot, (YardLine{35, 0}));

    const std::vector<std::uint8_t> saved = EncodeGame(g);
    EXPECT_EQ(I32At(saved, 284 + 703), -1);
    EXPECT_EQ(I32At(saved, 284 + 707), 12);
    Game reread = Game::New(GameDate{2000, 1, 1});
    ASSERT_TRUE(DecodeGame(saved, reread));
    EXPECT_EQ(reread.plays, g.plays);
    EXPECT_EQ(reread.home.players(), g.home.players());
}

TEST(GameFile, BlocksOfBothVersionsMixInOneFile) {
    ByteWriter out;
    EncodeGameHeader(out, SampleGame(0).header);
    WriteOldTeam(out, "Old Home");
    EncodeTeamImage(out, SampleTeam("New Visitor", 2));
    out.I32(1);
    WriteOldPlay(out, SamplePlay(2));
    WriteTrailer(out);

    Game g = Game::New(GameDate{2000, 1, 1});
    ASSERT_TRUE(DecodeGame(out.bytes(), g));
    EXPECT_EQ(g.home.playerCount(), 3);
    EXPECT_EQ(g.visitor.players(), SampleTeam("New Visitor", 2).players());
    EXPECT_EQ(g.playCount(), 1);
    EXPECT_EQ(g.plays[0].players[0].name, "Passer");
}

TEST(GameFile, EveryTruncationIsReportedAndKeepsWhatWasRead) {
    const std::vector<std::uint8_t> whole = EncodeGame(SampleGame(3));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Game g = Game::New(GameDate{2000, 1, 1});
        const FileResult r = DecodeGame(std::span(whole).first(length), g);
        ASSERT_EQ(r.status, FileStatus::kDamaged) << "length " << length;
        EXPECT_FALSE(r.reason.empty());
        EXPECT_LE(g.playCount(), 3);
    }
    // Cut inside the last play: the two whole plays before it are kept.
    Game g = Game::New(GameDate{2000, 1, 1});
    const std::size_t insideLastPlay = whole.size() - 21 - 100;
    EXPECT_FALSE(DecodeGame(std::span(whole).first(insideLastPlay), g));
    EXPECT_EQ(g.playCount(), 2);
    EXPECT_EQ(g.home.name, "Lions");
    EXPECT_EQ(g.homeScore, 0) << "trailer beyond the end keeps the new game's value";
}

TEST(GameFile, CountsTheFileCannotHoldAreRefusedWithoutAllocating) {
    struct Case {
        const char* what;
        std::int32_t marker;
        std::int32_t count;
    };
    for (const Case& c : {Case{"huge new count", -1, 0x7fffffff},
                          Case{"huge old count", 0x7ffffff0, 0}, Case{"negative count", -1, -5}}) {
        ByteWriter out;
        EncodeGameHeader(out, SampleGame(0).header);
        EncodeTeamImage(out, SampleTeam("A", 1));
        EncodeTeamImage(out, SampleTeam("B", 1));
        out.I32(c.marker);
        if (c.marker < 0) {
            out.I32(12);
            out.I32(c.count);
        }
        out.Zeros(343);
        Game g = Game::New(GameDate{2000, 1, 1});
        const FileResult r = DecodeGame(out.bytes(), g);
        EXPECT_EQ(r.status, FileStatus::kDamaged) << c.what;
        EXPECT_LE(g.playCount(), 1) << c.what;
    }
}

TEST(GameFile, LoadOfMissingFileSaysItCannotOpen) {
    TempDir dir;
    Game g = Game::New(GameDate{2000, 1, 1});
    EXPECT_EQ(Load(g, dir.File("absent.gam")).status, FileStatus::kCannotOpen);
    EXPECT_EQ(g.path, dir.File("absent.gam"));
    EXPECT_EQ(Load(g, dir.path().string()).status, FileStatus::kCannotOpen) << "a folder";
}

TEST(GameFile, SaveForTheLastTimeWritesTheSameFileAndLetsGoOfThePlays) {
    TempDir keptDir;
    TempDir lastDir;
    Game kept = SampleGame(40);
    Game last = kept;
    ASSERT_TRUE(Save(kept, keptDir.File("game.gam")));
    ASSERT_TRUE(SaveForTheLastTime(last, lastDir.File("game.gam")));
    std::vector<std::uint8_t> keptBytes;
    std::vector<std::uint8_t> lastBytes;
    ASSERT_TRUE(ReadWholeFile(keptDir.File("game.gam"), keptBytes));
    ASSERT_TRUE(ReadWholeFile(lastDir.File("game.gam"), lastBytes));
    EXPECT_EQ(lastBytes, keptBytes);
    EXPECT_TRUE(last.plays.empty());
    EXPECT_EQ(last.path, lastDir.File("game.gam"));
}

TEST(GameFile, FailedSaveIsReportedAndLeavesWhatWasThere) {
    TempDir dir;
    Game g = SampleGame(2);
    EXPECT_EQ(Save(g, dir.File("no/such/folder/game.gam")).status, FileStatus::kCannotOpen);

    // A folder in the game file's place is refused before anything is written.
    const std::string occupied = dir.File("occupied.gam");
    std::filesystem::create_directory(occupied);
    std::ofstream(occupied + "/keep.txt") << "kept";
    const FileResult r = Save(g, occupied);
    EXPECT_EQ(r.status, FileStatus::kCannotOpen);
    EXPECT_TRUE(std::filesystem::exists(occupied + "/keep.txt"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "occupied.gam") << "left behind: " << entry.path();
    }
}

TEST(GameFile, SaveReplacesAnExistingFileWhole) {
    TempDir dir;
    const std::string path = dir.File("game.gam");
    Game big = SampleGame(30);
    ASSERT_TRUE(Save(big, path));
    Game small = SampleGame(1);
    ASSERT_TRUE(Save(small, path));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, EncodeGame(small));
}

}  // namespace
}  // namespace tally
