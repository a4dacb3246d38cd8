// One recorded play: the situation at the snap, what happened, the situation
// afterwards, penalty details and copies of up to six players (343 bytes on file).
#pragma once

#include <array>
#include <cstdint>

#include "core/model/byte_codec.h"
#include "core/model/player.h"
#include "core/model/yard_line.h"

namespace tally {

// Meaning of the six player slots of a play.
enum PlayerSlot : std::size_t {
    kPasserSlot = 0,  // passer, quarterback, kicker or punter
    kRusherSlot = 1,  // rusher, receiver or returner
    kTacklerSlot = 2,
    kInterceptorSlot = 3,
    kAssistSlot = 4,    // assisting tackler
    kRecoverySlot = 5,  // credited with a fumble recovery
    kPlayerSlots = 6,
};

struct Play {
    static constexpr std::size_t kRecordSize = 343;
    // Version 11 plays: the same first 93 bytes, six 37-byte players, 16 ignored bytes.
    static constexpr std::size_t kOldRecordSize = 331;

    std::uint8_t homeHasBall = 1;
    std::int32_t playType = 0;
    std::int32_t quarter = 0;
    std::int32_t clockMinutes = 0;
    std::int32_t clockSeconds = 0;
    std::int32_t downBefore = 0;
    std::int32_t downAfter = 0;
    std::int32_t toGoBefore = 0;
    std::int32_t toGoAfter = 0;
    std::int32_t rushType = 0;
    std::int32_t passResult = 0;
    std::int32_t scoreType = 0;
    std::int32_t turnoverType = 0;
    std::int32_t fumbleType = 0;
    std::uint8_t spareFlag = 1;
    std::int32_t kickResult = 0;
    std::int32_t firstDownType = 0;
    YardLine spotBefore{0, YardLine::kHomeHalf};
    YardLine spotAfter{0, YardLine::kHomeHalf};
    YardLine kickSpot{0, YardLine::kHomeHalf};
    std::int32_t offPenalty = 0;
    std::int32_t offPenaltyYards = 0;
    std::int32_t defPenalty = 0;
    std::int32_t defPenaltyYards = 0;
    std::array<Player, kPlayerSlots> players{};
    std::int32_t reservedWord = 0;

    bool HomeHasBall() const { return homeHasBall != 0; }

    friend bool operator==(const Play&, const Play&) = default;
};

void EncodePlay(ByteWriter& out, const Play& play);
// Each reads exactly one record; the caller has checked that its bytes are there.
Play DecodePlay(ByteReader& in);
Play DecodeOldPlay(ByteReader& in);

}  // namespace tally
