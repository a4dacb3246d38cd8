#include "core/stats/season_stats.h"

#include <unordered_map>

namespace tally {

SeasonStats ComputeSeasonStats(PathSpan paths, const LeagueOptions& options, unsigned jobs) {
    SeasonStats season;
    std::unordered_map<std::string, std::size_t> index;
    const auto add = [&](const Game& game, const NameText& team) {
        const auto [at, added] = index.emplace(team.str(), season.teams.size());
        if (added) {
            season.teams.emplace_back();
            season.teams.back().stat.teamName = team;
        }
        TeamSeason& entry = season.teams[at->second];
        entry.stat.AddGame(game, options);
        ++entry.games;
    };
    // Room for every game at once: a list grown by doubling holds up to twice the labels.
    season.games.reserve(paths.size());
    season.report = ForEachGameFile(
        paths,
        [&](const Game& game) {
            season.games.push_back(LabelOf(game, options));
            add(game, game.visitor.name);
            // A game between two teams of one name is analysed once, for the visitor.
            if (game.home.name != game.visitor.name) {
                add(game, game.home.name);
            }
        },
        jobs);
    for (TeamSeason& entry : season.teams) {
        entry.stat.Finish(entry.games);
    }
    return season;
}

}  // namespace tally
