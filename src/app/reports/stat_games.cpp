#include "app/reports/stat_games.h"

#include "app/session/app_session.h"
#include "core/reports/report_data.h"

namespace tally::app {

std::vector<GameLabel> GamesOfStat(AppSession& session, const Stat& stat) {
    const LeagueOptions& options = session.leagueOptions();
    if (!stat.gameFiles.empty()) {
        return GameLabelsOf(stat.gameFiles, stat.teamName.view(), options);
    }
    if (const ScoredGame* scored = session.game()) {
        return {LabelOf(scored->game, options)};
    }
    return {};
}

}  // namespace tally::app
