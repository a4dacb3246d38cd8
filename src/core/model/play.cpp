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

void DecodeSituation(ByteReader& in, Play& p) {
    p.homeHasBall = in.U8();
    for (std::int32_t* v : {&p.playType, &p.quarter, &p.clockMinutes, &p.clockSeconds,
                            &p.downBefore, &p.downAfter, &p.toGoBefore, &p.toGoAfter, &p.rushType,
                            &p.passResult, &p.scoreType, &p.turnoverType, &p.fumbleType}) {
        *v = in.I32();
    }
    p.spareFlag = in.U8();
    p.kickResult = in.I32();
    p.firstDownType = in.I32();
    p.spotBefore = DecodeYardLine(in);
    p.spotAfter = DecodeYardLine(in);
    p.kickSpot = DecodeYardLine(in);
    p.offPenalty = in.I32();
    p.offPenaltyYards = in.I32();
    p.defPenalty = in.I32();
    p.defPenaltyYards = in.I32();
}

constexpr std::size_t kOldIgnoredTail = 16;

}  // namespace

void EncodePlay(ByteWriter& out, const Play& play) {
    EncodeSituation(out, play);
    for (const Player& player : play.players) {
        EncodePlayer(out, player);
    }
    out.I32(play.reservedWord);
}

Play DecodePlay(ByteReader& in) {
    Play play;
    DecodeSituation(in, play);
    for (Player& player : play.players) {
        player = DecodePlayer(in);
    }
    play.reservedWord = in.I32();
    return play;
}

Play DecodeOldPlay(ByteReader& in) {
    Play play;
    DecodeSituation(in, play);
    for (Player& player : play.players) {
        player = DecodeOldPlayer(in);
    }
    in.Skip(kOldIgnoredTail);
    play.reservedWord = 0;
    return play;
}

}  // namespace tally
