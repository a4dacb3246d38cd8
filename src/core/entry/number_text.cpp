#include "core/entry/number_text.h"

#include <cstdint>

#include "core/model/player.h"

namespace tally {

std::int32_t ReadNumberText(std::string_view text) {
    if (text.empty()) {
        return kNoNumberTyped;
    }
    if (text == "00") {
        return Player::kDoubleZero;
    }
    return ReadDecimal(text);
}

}  // namespace tally
