#include "core/model/play.h"

namespace tally {

namespace {

// Bytes 0..92, shared by both versions of the record.
void EncodeSituation(ByteWriter& out, const Play& p) {
    out.U8(p.homeHasBall);
    for (std::int32_t v : {p.playType, p.quarter, p.clockMinutes, p.clockSeconds, p.downBefore,
                           p.downAfter, p.toGoBefore, p.toGoAfter, p.rushType, p.passResult,
                           p.scoreType, p.turnoverType, p.fumbleType}) {
        out.I32(v);
    }
    out.U8(p.spareFlag);
    out.I32(p.kickResult);
    out.I32(p.firstDownType);
    EncodeYardLine(out, p.spotBefore);
    EncodeYardLine(out, p.spotAfter);
    EncodeYardLine(out, p.kickSpot);
    out.I32(p.offPenalty);
    out.I32(p.offPenaltyYards);
    out.I32(p.defPenalty);
    out.I32(p.defPenaltyYards);
}

YardLine YardLineAt(const std::uint8_t* b) {
    return {LoadI32(b), b[4]};
}

// Bytes 0..92 at their offsets: reading a whole game is mostly this and the players.
void SituationAt(const std::uint8_t* b, Play& p) {
    p.homeHasBall = b[0];
    p.playType = LoadI32(b + 1);
    p.quarter = LoadI32(b + 5);
    p.clockMinutes = LoadI32(b + 9);
    p.clockSeconds = LoadI32(b + 13);
    p.downBefore = LoadI32(b + 17);
    p.downAfter = LoadI32(b + 21);
    p.toGoBefore = LoadI32(b + 25);
    p.toGoAfter = LoadI32(b + 29);
    p.rushType = LoadI32(b + 33);
    p.passResult = LoadI32(b + 37);
    p.scoreType = LoadI32(b + 41);
    p.turnoverType = LoadI32(b + 45);
    p.fumbleType = LoadI32(b + 49);
    p.spareFlag = b[53];
    p.kickResult = LoadI32(b + 54);
    p.firstDownType = LoadI32(b + 58);
    p.spotBefore = YardLineAt(b + 62);
    p.spotAfter = YardLineAt(b + 67);
    p.kickSpot = YardLineAt(b + 72);
    p.offPenalty = LoadI32(b + 77);
    p.offPenaltyYards = LoadI32(b + 81);
    p.defPenalty = LoadI32(b + 85);
    p.defPenaltyYards = LoadI32(b + 89);
}

constexpr std::size_t kPlayersOffset = 93;

}  // namespace

void EncodePlay(ByteWriter& out, const Play& play) {
    EncodeSituation(out, play);
    for (const Player& player : play.players) {
        EncodePlayer(out, player);
    }
    out.I32(play.reservedWord);
}

Play DecodePlay(ByteReader& in) {
    const std::uint8_t* b = in.Take(Play::kRecordSize);
    Play play;
    SituationAt(b, play);
    for (std::size_t i = 0; i < kPlayerSlots; ++i) {
        play.players[i] = PlayerAt(b + kPlayersOffset + i * Player::kRecordSize);
    }
    play.reservedWord = LoadI32(b + kPlayersOffset + kPlayerSlots * Player::kRecordSize);
    return play;
}

Play DecodeOldPlay(ByteReader& in) {
    const std::uint8_t* b = in.Take(Play::kOldRecordSize);  // the last 16 bytes are not used
    Play play;
    SituationAt(b, play);
    for (std::size_t i = 0; i < kPlayerSlots; ++i) {
        play.players[i] = OldPlayerAt(b + kPlayersOffset + i * Player::kOldRecordSize);
    }
    play.reservedWord = 0;
    return play;
}

}  // namespace tally
