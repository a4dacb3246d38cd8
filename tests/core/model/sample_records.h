// Small, fully populated records for the model tests: every field differs from
// its default so a codec that drops or swaps a field is caught.
#pragma once

#include "core/model/game.h"

namespace tally::testing {

Player SamplePlayer(const char* name, int number, int seed = 0);
Play SamplePlay(int seed);
Team SampleTeam(const char* name, int players);
Game SampleGame(int plays);

}  // namespace tally::testing
