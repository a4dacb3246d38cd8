// Which game a report comes from: date, site, the two teams and the final
// score, as a web page's heading and a data export's "game" name it.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/game.h"
#include "core/model/league_options.h"

namespace tally {

struct GameLabel {
    GameDate date;
    std::string site;
    std::string home;
    std::string visitor;
    std::int32_t homeScore = 0;
    std::int32_t visitorScore = 0;
};

// The final score is recomputed from the plays, as every report figure is.
GameLabel LabelOf(const Game& game, const LeagueOptions& options);
// "2026-09-12": sorts and parses the same everywhere.
std::string IsoDate(const GameDate& date);

}  // namespace tally
