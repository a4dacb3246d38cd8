/*
 * Reads names and play facts straight from the bytes of a game file, without building a Game.
 * ScanGameFile walks the blocks in file order, checks that each is whole and records where the
 * names and plays lie; PlayBlockView then picks out one play's facts at fixed offsets when asked.
 * The names and records are referred to in place, so the caller's bytes must outlive the view and
 * stay where they are.
 */
#include "core/model/game_file_view.h"

#include <cstring>

#include "core/model/byte_codec.h"
#include "core/model/game_file.h"
#include "core/model/game_header.h"
#include "core/model/team_file.h"
#include "core/model/versioned_block.h"

namespace tally {

namespace {

// Offsets in a play record, in the order EncodePlay writes its fields.
namespace at {
// Fields that Facts does not need leave gaps: kDownBefore ends at 21 and the next offset is 37.
// The three spots take 5 bytes each and so begin at 62, 67 and 72. A field added to or moved in
// EncodePlay shifts the offsets after it.
constexpr std::size_t kHomeHasBall = 0;
constexpr std::size_t kPlayType = 1;
constexpr std::size_t kQuarter = 5;
constexpr std::size_t kClockMinutes = 9;
constexpr std::size_t kClockSeconds = 13;
constexpr std::size_t kDownBefore = 17;
constexpr std::size_t kPassResult = 37;
constexpr std::size_t kScoreType = 41;
constexpr std::size_t kTurnoverType = 45;
constexpr std::size_t kFumbleType = 49;
constexpr std::size_t kKickResult = 54;
constexpr std::size_t kFirstDownType = 58;
constexpr std::size_t kSpotBefore = 62;
constexpr std::size_t kSpotAfter = kSpotBefore + YardLine::kRecordSize;
constexpr std::size_t kKickSpot = kSpotAfter + YardLine::kRecordSize;
constexpr std::size_t kPlayers = 93;  // both versions
// In a player record of either version.
constexpr std::size_t kNumber = NameText::kSize;
}  // namespace at

// Joins four bytes, lowest first, so the address need not be aligned and the host's byte order
// does not matter. Each byte is widened to unsigned before the shift, which keeps the top one out
// of a sign bit: FE FF FF FF gives 0xFFFFFFFE, which is -2.
std::int32_t I32At(const std::uint8_t* b) {
    const std::uint32_t u =
        static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
        static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return static_cast<std::int32_t>(u);
}

YardLine SpotAt(const std::uint8_t* b) {
    return {I32At(b), b[4]};
}

// The view covers at most 24 of the field's 25 bytes, so a field without a NUL still ends inside
// itself, at the same length FixedText would give it.
std::string_view NameAt(const std::uint8_t* field) {
    const char* text = reinterpret_cast<const char*>(field);
    return {text, ::strnlen(text, NameText::kMaxLength)};
}

FileResult Damaged(std::string_view reason) {
    return FileResult::Fail(FileStatus::kDamaged, std::string(reason));
}

// Passes over a block of `recordSize` records, or reports it short as ReadRecords does.
FileResult SkipBlock(ByteReader& in, std::string_view what, std::size_t recordSize,
                     std::size_t oldRecordSize, BlockHead& head) {
    if (FileResult r = ReadBlockHead(in, what, head); !r) {
        return r;
    }
    const std::size_t size = head.version == kOldVersion ? oldRecordSize : recordSize;
    const std::size_t held = RecordsThatFit(in, head, size);
    if (held < static_cast<std::size_t>(head.count)) {
        return ShortBlock(in, head, held, what);
    }
    // Leaves the reader just past the last record, where the next part of the file begins;
    // ScanGameFile counts back from there to find the plays.
    in.Skip(held * size);
    return FileResult::Ok();
}

}  // namespace

// Only the pointer is kept, not the bytes. The version changes the size of a play record and of
// the player records inside it, while the offsets up to the first player hold for both.
PlayBlockView::PlayBlockView(const std::uint8_t* first, std::size_t count, bool oldVersion)
    : first_(first),
      count_(count),
      recordSize_(oldVersion ? Play::kOldRecordSize : Play::kRecordSize),
      playerSize_(oldVersion ? Player::kOldRecordSize : Player::kRecordSize) {}

PlayFacts PlayBlockView::Facts(std::size_t index) const {
    // The index is not checked here, so it must be below the count given to the constructor.
    const std::uint8_t* r = first_ + index * recordSize_;
    PlayFacts f;
    f.homeHasBall = r[at::kHomeHasBall];
    f.playType = I32At(r + at::kPlayType);
    f.quarter = I32At(r + at::kQuarter);
    f.clockMinutes = I32At(r + at::kClockMinutes);
    f.clockSeconds = I32At(r + at::kClockSeconds);
    f.downBefore = I32At(r + at::kDownBefore);
    f.passResult = I32At(r + at::kPassResult);
    f.scoreType = I32At(r + at::kScoreType);
    f.turnoverType = I32At(r + at::kTurnoverType);
    f.fumbleType = I32At(r + at::kFumbleType);
    f.kickResult = I32At(r + at::kKickResult);
    f.firstDownType = I32At(r + at::kFirstDownType);
    f.spotBefore = SpotAt(r + at::kSpotBefore);
    f.spotAfter = SpotAt(r + at::kSpotAfter);
    f.kickSpot = SpotAt(r + at::kKickSpot);
    const std::uint8_t* player = r + at::kPlayers;
    for (SlotRef& slot : f.players) {
        slot = {reinterpret_cast<const char*>(player), I32At(player + at::kNumber)};
        // The step depends on the version, though the name and number sit at the same place in
        // both kinds of player record.
        player += playerSize_;
    }
    return f;
}

FileResult ScanGameFile(std::span<const std::uint8_t> bytes, GameFileView& view) {
    ByteReader in(bytes);
    if (!in.Has(GameHeader::kRecordSize)) {
        return Damaged(kEndsInGameHeader);
    }
    // These two reads rely on the length check above, as NameAt has no bound but the field's own
    // size. The header's names are kept apart from those in the team images, which are read below.
    view.headerHomeName = NameAt(bytes.data() + GameHeader::kHomeNameOffset);
    view.headerVisitorName = NameAt(bytes.data() + GameHeader::kVisitorNameOffset);
    in.Skip(GameHeader::kRecordSize);
    for (std::string_view* name : {&view.homeTeamName, &view.visitorTeamName}) {
        if (!in.Has(kTeamImageFixedSize)) {
            return Damaged(kEndsInTeamNames);
        }
        *name = NameAt(bytes.data() + in.position() + kTeamImageNameOffset);
        in.Skip(kTeamImageFixedSize);
        BlockHead roster;
        if (FileResult r =
                SkipBlock(in, "roster block", Player::kRecordSize, Player::kOldRecordSize, roster);
            !r) {
            return r;
        }
    }
    BlockHead plays;
    if (FileResult r = SkipBlock(in, "play block", Play::kRecordSize, Play::kOldRecordSize, plays);
        !r) {
        return r;
    }
    // The records are the block's last bytes, after its head.
    const std::size_t count = static_cast<std::size_t>(plays.count);
    const bool old = plays.version == kOldVersion;
    const std::size_t size = old ? Play::kOldRecordSize : Play::kRecordSize;
    // The reader stands behind the last record, so the first lies count * size bytes back: with 3
    // records, three record sizes before the current position.
    view.plays = PlayBlockView(bytes.data() + in.position() - count * size, count, old);
    // Only the trailer's length is checked, not its values. A trailer of 20 bytes fails here as it
    // does in DecodeTrailer, with the same reason, and the view already holds its names and plays
    // by then.
    if (!in.Has(kGameTrailerSize)) {
        return Damaged(kEndsInTrailer);
    }
    return FileResult::Ok();
}

}  // namespace tally
