#include "core/model/player.h"

#include "core/model/codes.h"

namespace tally {

namespace {
constexpr std::int32_t kOffensiveStarter = starter_status::kOffensive;
}

void EncodePlayer(ByteWriter& out, const Player& player) {
    out.Text(player.name);
    out.I32(player.number);
    out.I32(player.offensivePosition);
    out.I32(player.defensivePosition);
    out.I32(player.starterStatus);
}

Player DecodePlayer(ByteReader& in) {
    Player p;
    in.Text(p.name);
    p.number = in.I32();
    p.offensivePosition = in.I32();
    p.defensivePosition = in.I32();
    p.starterStatus = in.I32();
    return p;
}

Player DecodeOldPlayer(ByteReader& in) {
    Player p;
    in.Text(p.name);
    p.number = in.I32();
    const std::int32_t position = in.I32();
    p.starterStatus = in.I32();
    if (p.starterStatus == kOffensiveStarter) {
        p.offensivePosition = position;
    } else {
        p.defensivePosition = position;
    }
    return p;
}

}  // namespace tally
