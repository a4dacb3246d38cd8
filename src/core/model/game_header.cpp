#include "core/model/game_header.h"

namespace tally {

namespace {
constexpr std::size_t kReservedAfterNames = 8;
constexpr std::size_t kReservedAfterTime = 8;
}  // namespace

void EncodeGameHeader(ByteWriter& out, const GameHeader& h) {
    for (const NameText* t :
         {&h.site, &h.referee, &h.umpire, &h.headLinesman, &h.lineJudge, &h.fieldJudge,
          &h.sideJudge, &h.backJudge, &h.homeName, &h.visitorName}) {
        out.Text(*t);
    }
    out.Zeros(kReservedAfterNames);
    out.I32(h.gameDate.year);
    out.U8(h.gameDate.day);
    out.U8(h.gameDate.month);
    out.I32(h.minute);
    out.I32(h.hour);
    out.Zeros(kReservedAfterTime);
    out.I32(h.season);
}

GameHeader DecodeGameHeader(ByteReader& in) {
    GameHeader h;
    for (NameText* t : {&h.site, &h.referee, &h.umpire, &h.headLinesman, &h.lineJudge,
                        &h.fieldJudge, &h.sideJudge, &h.backJudge, &h.homeName, &h.visitorName}) {
        in.Text(*t);
    }
    in.Skip(kReservedAfterNames);
    h.gameDate.year = in.I32();
    h.gameDate.day = in.U8();
    h.gameDate.month = in.U8();
    h.minute = in.I32();
    h.hour = in.I32();
    in.Skip(kReservedAfterTime);
    h.season = in.I32();
    return h;
}

}  // namespace tally
