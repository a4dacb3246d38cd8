#include "core/entry/yard_line_text.h"

#include <algorithm>

#include "core/entry/number_text.h"

namespace tally {

bool IsGoalLineText(std::string_view text) {
    return !text.empty() && (text.front() == 'g' || text.front() == 'G');
}

std::optional<std::int32_t> ReadYardLineText(std::string_view text, int halfLength) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (IsGoalLineText(text)) {
        return 0;
    }
    return std::clamp(ReadDecimal(text), 0, std::max(0, halfLength));
}

SpotForm SpotFormOnSide(std::uint8_t side) {
    return SpotForm{side == YardLine::kHomeHalf, {}};
}

}  // namespace tally
