// A spot on the field as an entry dialog collects it: the home/visitor radio
// pair telling whose half, and the "Yard Line" edit with its goal-line shorthand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/yard_line.h"

namespace tally {

// A yard line text beginning with "g" or "G" names the goal line.
bool IsGoalLineText(std::string_view text);

// The yard a "Yard Line" edit names: 0 for the goal line, otherwise its number
// limited to 0 .. halfLength; nothing for an empty edit (each entry decides then).
std::optional<std::int32_t> ReadYardLineText(std::string_view text, int halfLength);

// A spot group: which radio button is ticked and the yard line text.
struct SpotForm {
    bool homeTicked = true;
    std::string yardLine;

    // The half the radio buttons name: YardLine::kHomeHalf or kVisitorHalf.
    std::uint8_t side() const { return homeTicked ? YardLine::kHomeHalf : YardLine::kVisitorHalf; }

    friend bool operator==(const SpotForm&, const SpotForm&) = default;
};

// A spot group opened with the radio button of `side` ticked and an empty edit.
SpotForm SpotFormOnSide(std::uint8_t side);

}  // namespace tally
