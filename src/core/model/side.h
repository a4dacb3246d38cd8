// Home or visitor: which team a question, a score or a spot belongs to.
#pragma once

#include <cstdint>

namespace tally {

// The values are those of `homeHasBall` and of a spot's side byte.
enum class Side : std::uint8_t { kVisitor = 0, kHome = 1 };

constexpr Side Other(Side s) {
    return s == Side::kHome ? Side::kVisitor : Side::kHome;
}
constexpr Side SideOf(bool home) {
    return home ? Side::kHome : Side::kVisitor;
}
constexpr bool IsHome(Side s) {
    return s == Side::kHome;
}

}  // namespace tally
