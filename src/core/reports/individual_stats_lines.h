// The lines the individual statistics window and its printout show for one
// category: banner, headings, underline and the rows in their current order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/stats/stat.h"

namespace tally {

// Empty for an unknown category.
std::vector<std::string> IndividualStatsLines(const Stat& stat, std::int32_t category);

}  // namespace tally
