/*
 * Turns a game into the bytes of its file and back, and saves and loads such files. Both
 * directions go header, home team, visiting team, play block, trailer, each part beginning where
 * the one before ends, so encoder and decoder must keep the same order. A save streams encoded
 * pieces into the sink that ReplaceFile provides, while a load reads the whole file before
 * decoding it.
 */
#include "core/model/game_file.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "core/model/file_io.h"
#include "core/model/file_kind.h"
#include "core/model/team_file.h"
#include "core/model/versioned_block.h"

namespace tally {

namespace {

FileResult DecodePlayBlock(ByteReader& in, std::vector<Play>& plays) {
    BlockHead head;
    if (FileResult r = ReadBlockHead(in, "play block", head); !r) {
        return r;
    }
    // The version picks the record size and the decoder together; a mismatched pair would read
    // each record after the first from the wrong place.
    const bool old = head.version == kOldVersion;
    return ReadRecords(in, head, old ? Play::kOldRecordSize : Play::kRecordSize, "play block",
                       old ? DecodeOldPlay : DecodePlay, plays);
}

// The trailer is read field by field: a field the file lacks keeps its value.
FileResult DecodeTrailer(ByteReader& in, Game& game) {
    const auto ended = [] {
        return FileResult::Fail(FileStatus::kDamaged, std::string(kEndsInTrailer));
    };
    // Each value is checked for just before it is read. With 10 bytes left, both scores are read,
    // the last 2 bytes are too few for the quarter, and the quarter keeps its value.
    for (std::int32_t* v : {&game.homeScore, &game.visitorScore, &game.quarter}) {
        if (!in.Has(4)) {
            return ended();
        }
        *v = in.I32();
    }
    // The four single bytes are checked for at once, so the two pending flags are either both read
    // or both left as they were.
    if (!in.Has(4)) {
        return ended();
    }
    in.Skip(2);  // isNew (ignored when read) and the reserved byte
    game.conversionPending = in.U8();
    game.kickOffPending = in.U8();
    if (!in.Has(YardLine::kRecordSize)) {
        return ended();
    }
    game.savedSpot = DecodeYardLine(in);
    return FileResult::Ok();
}

void EncodeGameInto(ByteWriter& out, const Game& game) {
    EncodeGameHeader(out, game.header);
    EncodeTeamImage(out, game.home);
    EncodeTeamImage(out, game.visitor);
    WriteBlockHead(out, game.playCount());
    for (const Play& play : game.plays) {
        EncodePlay(out, play);
    }
    // The trailer comes to kGameTrailerSize: 12 bytes for the three numbers, 4 single bytes and 5
    // for the spot, 21 in all. A field added here changes that constant, DecodeTrailer and the
    // check at the end of ScanGameFile.
    out.I32(game.homeScore);
    out.I32(game.visitorScore);
    out.I32(game.quarter);
    out.U8(game.isNew);
    out.U8(0);  // reserved
    out.U8(game.conversionPending);
    out.U8(game.kickOffPending);
    EncodeYardLine(out, game.savedSpot);
}

// A save hands the file this much at a time, so a long game is never encoded
// whole in memory beside its plays.
constexpr std::size_t kSavePieceBytes = 256 * 1024;

}  // namespace

std::vector<std::uint8_t> EncodeGame(const Game& game) {
    ByteWriter out;
    // Room for the whole file is reserved first, so that the buffer need not grow and copy itself
    // while the plays are appended.
    out.Reserve(GameHeader::kRecordSize + 2 * (kTeamImageFixedSize + 12) +
                Player::kRecordSize * (game.home.players().size() + game.visitor.players().size()) +
                12 + Play::kRecordSize * game.plays.size() + kGameTrailerSize);
    EncodeGameInto(out, game);
    return out.Take();
}

FileResult DecodeGame(std::span<const std::uint8_t> bytes, Game& game) {
    ByteReader in(bytes);
    if (!in.Has(GameHeader::kRecordSize)) {
        return FileResult::Fail(FileStatus::kDamaged, std::string(kEndsInGameHeader));
    }
    game.header = DecodeGameHeader(in);
    game.isNew = 0;  // the header now comes from a file
    for (Team* team : {&game.home, &game.visitor}) {
        if (FileResult r = DecodeTeamImage(in, *team); !r) {
            return r;
        }
    }
    if (FileResult r = DecodePlayBlock(in, game.plays); !r) {
        return r;
    }
    if (FileResult r = DecodeTrailer(in, game); !r) {
        return r;
    }
    return FileResult::Ok();
}

namespace {

FileResult Write(Game& game, const std::string& path, bool lastUse) {
    // Set before anything is written, so the game keeps the new path even when the save fails.
    game.path = path;
    // Declared outside the writer below because its destructor joins the thread. Inside, the join
    // would come before the writer returns, and the sync would have to wait for the plays to be
    // freed.
    std::jthread givingBack;  // joined once the file is synced, which it overlaps
    return ReplaceFile(path, [&](ByteSink& sink) {
        ByteWriter out(sink, kSavePieceBytes);
        EncodeGameInto(out, game);
        const bool written = out.Flush();
        // The plays are encoded by now and ReplaceFile runs this writer only once, so nothing here
        // needs them again. They go even if the flush failed; a save that fails before reaching
        // the writer leaves them in the game.
        if (lastUse) {
            // The closure owns the plays: freed right here if no thread is to be had.
            auto free = [plays = std::exchange(game.plays, {})] {};
            try {
                givingBack = std::jthread(std::move(free));
            } catch (const std::system_error&) {
            }
        }
        return written;
    });
}

}  // namespace

FileResult Save(Game& game, const std::string& path) {
    return Write(game, path, false);
}

FileResult SaveForTheLastTime(Game& game, const std::string& path) {
    return Write(game, path, true);
}

FileResult Load(Game& game, const std::string& path) {
    game.path = path;
    std::vector<std::uint8_t> bytes;
    if (FileResult r = ReadWholeFile(path, bytes); !r) {
        return r;
    }
    FileResult decoded = DecodeGame(bytes, game);
    if (!decoded) {
        NameWrongKind(path, bytes, FileKind::kGame, decoded);
    }
    return decoded;
}

FileResult ReadGameHeader(const std::string& path, GameHeader& header) {
    std::error_code ec;
    // The error_code form returns false for a missing file instead of throwing. Asking first also
    // keeps fopen away from a fifo, where opening for reading would wait for a writer.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": not a readable file");
    }
    const auto close = [](std::FILE* f) { std::fclose(f); };
    std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rb"), close);
    if (!file) {
        return FileResult::Fail(FileStatus::kCannotOpen, path + ": cannot be opened");
    }
    std::array<std::uint8_t, GameHeader::kRecordSize> bytes{};
    // A short read returns before the header is assigned, and the unique_ptr closes the file on
    // every way out.
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return FileResult::Fail(FileStatus::kDamaged, path + ": " + std::string(kEndsInGameHeader));
    }
    ByteReader in(bytes);
    header = DecodeGameHeader(in);
    return FileResult::Ok();
}

}  // namespace tally
