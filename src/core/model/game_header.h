// The fixed 284-byte block at the start of a game: site, officials, team names,
// date, kick-off time and season.
#pragma once

#include <cstdint>

#include "core/model/byte_codec.h"
#include "core/model/fixed_text.h"

namespace tally {

struct GameDate {
    std::int32_t year = 0;
    std::uint8_t day = 1;
    std::uint8_t month = 1;
    friend bool operator==(const GameDate&, const GameDate&) = default;
};

struct GameHeader {
    static constexpr std::size_t kRecordSize = 284;
    // After the site and the seven officials.
    static constexpr std::size_t kHomeNameOffset = 8 * NameText::kSize;
    static constexpr std::size_t kVisitorNameOffset = kHomeNameOffset + NameText::kSize;

    NameText site;
    NameText referee;
    NameText umpire;
    NameText headLinesman;
    NameText lineJudge;
    NameText fieldJudge;
    NameText sideJudge;
    NameText backJudge;
    NameText homeName;
    NameText visitorName;
    GameDate gameDate;
    std::int32_t minute = 0;
    std::int32_t hour = 0;
    std::int32_t season = 0;

    friend bool operator==(const GameHeader&, const GameHeader&) = default;
};

void EncodeGameHeader(ByteWriter& out, const GameHeader& header);
// Reads exactly one header; the caller has checked that its bytes are there.
GameHeader DecodeGameHeader(ByteReader& in);

}  // namespace tally
