// Every field of the game and team records as JSON, keys named as the fields are.
#pragma once

#include <nlohmann/json.hpp>

#include "core/model/game.h"
#include "core/model/team.h"

namespace tally::cli {

nlohmann::ordered_json ToJson(const Team& team);
nlohmann::ordered_json ToJson(const Game& game);
// The same with "plays" an empty array, for writing the plays one at a time.
nlohmann::ordered_json GameJsonWithoutPlays(const Game& game);
nlohmann::ordered_json ToJson(const Play& play);

}  // namespace tally::cli
