#include "core/stats/game_label.h"

#include "core/model/format.h"
#include "core/model/scoring_rule.h"

namespace tally {

GameLabel LabelOf(const Game& game, const LeagueOptions& options) {
    GameLabel label{game.header.gameDate, game.header.site.str(), game.header.homeName.str(),
                    game.header.visitorName.str()};
    for (const Play& play : game.plays) {
        const PlayPoints credited = PointsOfPlay(play, options);
        (IsHome(credited.team) ? label.homeScore : label.visitorScore) += credited.points;
    }
    return label;
}

std::string IsoDate(const GameDate& date) {
    return Format("%04d-%02d-%02d", date.year, date.month, date.day);
}

}  // namespace tally
