// Reading a game file in place for the statistics: every file, whole or
// damaged, gets DecodeGame's verdict and reason, and a whole file gives the
// same names and the same play fields as the decoded game.
#include "core/model/game_file_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/byte_codec.h"
#include "core/model/game_file.h"
#include "core/model/game_header.h"
#include "core/model/team_file.h"
#include "sample_records.h"

namespace tally {
namespace {

using testing::SampleGame;
using testing::SamplePlay;
using testing::SampleTeam;
using testing::WriteOldPlay;
using testing::WriteOldTeam;
using testing::WriteTrailer;

using Bytes = std::vector<std::uint8_t>;

// Every field the statistics read holds a value no other of them holds, so
// that reading one field at another's offset shows.
Play DistinctPlay() {
    Play p = SamplePlay(7);
    p.homeHasBall = 0;
    p.playType = 2;
    p.quarter = 3;
    p.clockMinutes = 14;
    p.clockSeconds = 41;
    p.downBefore = 1;
    p.downAfter = 29;
    p.toGoBefore = 31;
    p.toGoAfter = 37;
    p.rushType = 43;
    p.passResult = 4;
    p.scoreType = 5;
    p.turnoverType = 6;
    p.fumbleType = 7;
    p.kickResult = 8;
    p.firstDownType = 9;
    p.spotBefore = {11, 1};
    p.spotAfter = {12, 0};
    p.kickSpot = {13, 1};
    p.offPenalty = 47;
    p.defPenalty = 53;
    for (std::size_t slot = 0; slot < kPlayerSlots; ++slot) {
        p.players[slot].number = 60 + static_cast<int>(slot);
    }
    return p;
}

Bytes Modified(Bytes bytes, std::size_t at, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
    return bytes;
}

Bytes Filled(Bytes bytes, std::size_t at, std::size_t n, char c) {
    for (std::size_t i = at; i < at + n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(c);
    }
    return bytes;
}

void ExpectSameReading(std::span<const std::uint8_t> bytes, const std::string& what) {
    SCOPED_TRACE(what);
    Game game;
    const FileResult decoded = DecodeGame(bytes, game);
    GameFileView view;
    const FileResult scanned = ScanGameFile(bytes, view);
    ASSERT_EQ(scanned.status, decoded.status);
    EXPECT_EQ(scanned.reason, decoded.reason);
    if (!decoded) {
        return;
    }
    EXPECT_EQ(view.headerHomeName, game.header.homeName.view());
    EXPECT_EQ(view.headerVisitorName, game.header.visitorName.view());
    EXPECT_EQ(view.homeTeamName, game.home.name.view());
    EXPECT_EQ(view.visitorTeamName, game.visitor.name.view());
    ASSERT_EQ(view.plays.size(), game.plays.size());
    for (std::size_t i = 0; i < game.plays.size(); ++i) {
        EXPECT_EQ(view.plays.Facts(i), FactsOf(game.plays[i])) << "play " << i;
    }
}

void ExpectSameReadingOfEveryTruncation(const Bytes& whole, const std::string& what) {
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        ExpectSameReading(std::span(whole).first(length),
                          what + ", " + std::to_string(length) + " of " +
                              std::to_string(whole.size()) + " bytes");
    }
}

Game CurrentGame() {
    Game game = SampleGame(2);
    game.AddPlay(DistinctPlay());
    return game;
}

Bytes OldGame(bool oldVisitor) {
    ByteWriter out;
    EncodeGameHeader(out, SampleGame(0).header);
    WriteOldTeam(out, "Old Home");
    if (oldVisitor) {
        WriteOldTeam(out, "Old Visitor");
    } else {
        EncodeTeamImage(out, SampleTeam("New Visitor", 2));
    }
    out.I32(2);
    WriteOldPlay(out, DistinctPlay());
    WriteOldPlay(out, SamplePlay(4));
    WriteTrailer(out);
    return out.Take();
}

TEST(GameFileView, EveryTruncationOfEitherVersionReadsAsTheDecoderReadsIt) {
    ExpectSameReadingOfEveryTruncation(EncodeGame(CurrentGame()), "current version");
    ExpectSameReadingOfEveryTruncation(EncodeGame(SampleGame(0)), "no plays");
    ExpectSameReadingOfEveryTruncation(OldGame(true), "version 11");
    ExpectSameReadingOfEveryTruncation(OldGame(false), "both versions");
}

TEST(GameFileView, DamagedCountsAndUncutNamesReadAsTheDecoderReadsThem) {
    const Bytes whole = EncodeGame(CurrentGame());
    const std::size_t homeImage = GameHeader::kRecordSize;
    const std::size_t homeRoster = homeImage + kTeamImageFixedSize;
    const std::size_t visitorImage = homeRoster + 12 + 3 * Player::kRecordSize;
    const std::size_t playBlock = visitorImage + kTeamImageFixedSize + 12 + 2 * Player::kRecordSize;
    const std::size_t firstPlay = playBlock + 12;
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"negative roster count", Modified(whole, homeRoster + 8, -5)},
        {"huge roster count", Modified(whole, homeRoster + 8, 0x7fffffff)},
        {"roster count one too many", Modified(whole, homeRoster + 8, 4)},
        {"old roster count without marker", Modified(whole, homeRoster, 0x7ffffff0)},
        {"negative play count", Modified(whole, playBlock + 8, -1)},
        {"huge play count", Modified(whole, playBlock + 8, 0x7fffffff)},
        {"play count one too few", Modified(whole, playBlock + 8, 2)},
        {"version 11 under a marker", Modified(whole, playBlock + 4, 11)},
        {"unknown version", Modified(whole, playBlock + 4, 99)},
        {"bytes beyond the trailer",
         [&] {
             Bytes b = whole;
             b.insert(b.end(), 40, 0xAB);
             return b;
         }()},
        {"header names without their end", Filled(whole, GameHeader::kHomeNameOffset, 50, 'H')},
        {"team name without its end", Filled(whole, visitorImage + kTeamImageNameOffset, 25, 'V')},
        {"slot name without its end", Filled(whole, firstPlay + 93 + Player::kRecordSize, 25, 'S')},
    };
    for (const Case& c : cases) {
        ExpectSameReading(c.bytes, c.what);
    }
}

}  // namespace
}  // namespace tally
