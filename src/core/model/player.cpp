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

Player PlayerAt(const std::uint8_t* b) {
    Player p;
    p.name.SetBytes(reinterpret_cast<const char*>(b));
    p.number = LoadI32(b + 25);
    p.offensivePosition = LoadI32(b + 29);
    p.defensivePosition = LoadI32(b + 33);
    p.starterStatus = LoadI32(b + 37);
    return p;
}

Player OldPlayerAt(const std::uint8_t* b) {
    Player p;
    p.name.SetBytes(reinterpret_cast<const char*>(b));
    p.number = LoadI32(b + 25);
    const std::int32_t position = LoadI32(b + 29);
    p.starterStatus = LoadI32(b + 33);
    if (p.starterStatus == kOffensiveStarter) {
        p.offensivePosition = position;
    } else {
        p.defensivePosition = position;
    }
    return p;
}

Player DecodePlayer(ByteReader& in) {
    return PlayerAt(in.Take(Player::kRecordSize));
}

Player DecodeOldPlayer(ByteReader& in) {
    return OldPlayerAt(in.Take(Player::kOldRecordSize));
}

}  // namespace tally
