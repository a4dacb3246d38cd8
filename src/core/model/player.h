// A roster entry, also copied into the player slots of every recorded play.
// Its 41-byte layout is the same in memory order, team files, game files and plays.
#pragma once

#include <cstdint>

#include "core/model/byte_codec.h"
#include "core/model/fixed_text.h"

namespace tally {

struct Player {
    static constexpr std::size_t kRecordSize = 41;
    // Version 11 files carry one position only.
    static constexpr std::size_t kOldRecordSize = 37;
    // Uniform number 00, and the number of an empty play slot.
    static constexpr std::int32_t kDoubleZero = -1;

    NameText name;
    std::int32_t number = kDoubleZero;
    std::int32_t offensivePosition = 0;
    std::int32_t defensivePosition = 0;
    std::int32_t starterStatus = 0;

    // Same player: same name (exact) and same number.
    bool SamePlayerAs(const Player& other) const {
        return name == other.name && number == other.number;
    }
    bool IsEmptySlot() const { return name.empty() && number == kDoubleZero; }

    friend bool operator==(const Player&, const Player&) = default;
};

void EncodePlayer(ByteWriter& out, const Player& player);
// Both read exactly one record; the caller has checked that its bytes are there.
Player DecodePlayer(ByteReader& in);
// An old record's one position is offensive for an offensive starter, else defensive.
Player DecodeOldPlayer(ByteReader& in);

}  // namespace tally
