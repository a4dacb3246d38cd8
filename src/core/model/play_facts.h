// The fields of a play that the statistics, the team figures and the drives
// read, under the names `Play` gives them, with each player slot's name left
// where it lies (in a `Play` or in a file's bytes) instead of copied.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/model/fixed_text.h"
#include "core/model/play.h"
#include "core/model/yard_line.h"

namespace tally {

// One player slot: the name field in place and the uniform number. The field
// is a stored 25-byte name; at most its first 24 bytes are read, as NameText does.
struct SlotRef {
    const char* nameField = "";
    std::int32_t number = Player::kDoubleZero;

    bool empty() const { return nameField[0] == '\0'; }
    std::string_view name() const {
        return {nameField, ::strnlen(nameField, NameText::kMaxLength)};
    }

    friend bool operator==(const SlotRef& a, const SlotRef& b) {
        return a.name() == b.name() && a.number == b.number;
    }
};

struct PlayFacts {
    std::uint8_t homeHasBall = 1;
    std::int32_t playType = 0;
    std::int32_t quarter = 0;
    std::int32_t clockMinutes = 0;
    std::int32_t clockSeconds = 0;
    std::int32_t downBefore = 0;
    std::int32_t passResult = 0;
    std::int32_t scoreType = 0;
    std::int32_t turnoverType = 0;
    std::int32_t fumbleType = 0;
    std::int32_t kickResult = 0;
    std::int32_t firstDownType = 0;
    YardLine spotBefore{0, YardLine::kHomeHalf};
    YardLine spotAfter{0, YardLine::kHomeHalf};
    YardLine kickSpot{0, YardLine::kHomeHalf};
    std::array<SlotRef, kPlayerSlots> players{};

    bool HomeHasBall() const { return homeHasBall != 0; }

    friend bool operator==(const PlayFacts&, const PlayFacts&) = default;
};

// A play as the statistics read it; the slots point into `play`, which must
// outlive the result.
inline PlayFacts FactsOf(const Play& play) {
    PlayFacts f;
    f.homeHasBall = play.homeHasBall;
    f.playType = play.playType;
    f.quarter = play.quarter;
    f.clockMinutes = play.clockMinutes;
    f.clockSeconds = play.clockSeconds;
    f.downBefore = play.downBefore;
    f.passResult = play.passResult;
    f.scoreType = play.scoreType;
    f.turnoverType = play.turnoverType;
    f.fumbleType = play.fumbleType;
    f.kickResult = play.kickResult;
    f.firstDownType = play.firstDownType;
    f.spotBefore = play.spotBefore;
    f.spotAfter = play.spotAfter;
    f.kickSpot = play.kickSpot;
    for (std::size_t i = 0; i < kPlayerSlots; ++i) {
        f.players[i] = {play.players[i].name.bytes().data(), play.players[i].number};
    }
    return f;
}

// What the field arithmetic and the scoring rule read: a `Play` and
// `PlayFacts` both have it, under the same names.
template <class P>
concept PlaySituation = requires(const P& p) {
    p.homeHasBall;
    p.quarter;
    p.clockMinutes;
    p.clockSeconds;
    p.scoreType;
    p.spotBefore;
    p.spotAfter;
    p.kickSpot;
    p.HomeHasBall();
};

}  // namespace tally
