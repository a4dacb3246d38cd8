// A ball spot: yards from the goal line of the half named by `side` (1 = home half).
#pragma once

#include <cstdint>

#include "core/model/byte_codec.h"

namespace tally {

struct YardLine {
    static constexpr std::size_t kRecordSize = 5;
    static constexpr std::uint8_t kHomeHalf = 1;
    static constexpr std::uint8_t kVisitorHalf = 0;

    std::int32_t yard = 0;
    std::uint8_t side = kVisitorHalf;

    bool InHomeHalf() const { return side == kHomeHalf; }
    friend bool operator==(const YardLine&, const YardLine&) = default;
};

inline void EncodeYardLine(ByteWriter& out, const YardLine& spot) {
    out.I32(spot.yard);
    out.U8(spot.side);
}

inline YardLine DecodeYardLine(ByteReader& in) {
    YardLine spot;
    spot.yard = in.I32();
    spot.side = in.U8();
    return spot;
}

}  // namespace tally
