// What the scoring form's scoreboard displays read, each by its name.
#pragma once

#include <array>

#include "core/engine/scorebook.h"

namespace tally {

struct ScoreboardValue {
    const char* name;
    int value;
};

// "score-home", "score-visitor", "quarter" and "down" (counted from 1),
// "ball-on", "to-go", "time-outs-home", "time-outs-visitor".
std::array<ScoreboardValue, 8> ScoreboardValues(const Scorebook& book);

}  // namespace tally
