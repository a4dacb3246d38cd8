// What one print command prints: one printout, or several in one run (the
// starters print the offensive and then the defensive page).
#pragma once

#include <vector>

#include "core/print/printouts.h"

namespace tally::app {

struct PrintJob {
    std::vector<Printout> printouts;
};

}  // namespace tally::app
