#include "core/stats/standings.h"

#include <algorithm>
#include <unordered_map>

namespace tally {

namespace {

void Count(WonLostTied& record, std::int32_t own, std::int32_t other) {
    if (own > other) {
        ++record.won;
    } else if (own < other) {
        ++record.lost;
    } else {
        ++record.tied;
    }
}

bool Ahead(const StandingsLine& a, const StandingsLine& b) {
    if (a.winningPercentage() != b.winningPercentage()) {
        return a.winningPercentage() > b.winningPercentage();
    }
    if (a.pointDifference() != b.pointDifference()) {
        return a.pointDifference() > b.pointDifference();
    }
    if (a.pointsFor != b.pointsFor) {
        return a.pointsFor > b.pointsFor;
    }
    return a.team < b.team;
}

}  // namespace

bool IsFinished(const Game& game) {
    constexpr std::int32_t kFirstOvertime = 4;
    return game.quarter >= kFirstOvertime ||
           std::any_of(game.plays.begin(), game.plays.end(),
                       [](const Play& p) { return p.quarter >= kFirstOvertime; });
}

bool CountsInStandings(const Game& game) {
    return !game.plays.empty() && IsFinished(game);
}

double StandingsLine::winningPercentage() const {
    const std::int32_t games = overall.games();
    return games > 0 ? (overall.won + overall.tied / 2.0) / games : 0.0;
}

Standings ComputeStandings(PathSpan paths, const LeagueOptions& options, unsigned jobs) {
    Standings standings;
    std::unordered_map<std::string, std::size_t> index;
    const auto lineOf = [&](const std::string& team) -> StandingsLine& {
        const auto [at, added] = index.emplace(team, standings.lines.size());
        if (added) {
            standings.lines.emplace_back().team = team;
        }
        return standings.lines[at->second];
    };
    // Room for every game at once: a list grown by doubling holds up to twice the labels.
    standings.games.reserve(paths.size());
    standings.report = ForEachGameFile(
        paths,
        [&](const Game& game) {
            const GameLabel label = LabelOf(game, options);
            standings.games.push_back(label);
            if (!CountsInStandings(game)) {
                standings.unfinished.push_back(label);
                return;
            }
            StandingsLine& home = lineOf(game.home.name.str());
            Count(home.overall, label.homeScore, label.visitorScore);
            Count(home.home, label.homeScore, label.visitorScore);
            home.pointsFor += label.homeScore;
            home.pointsAgainst += label.visitorScore;
            // Looked up after the home line is done: adding the visitor may move the lines.
            StandingsLine& visitor = lineOf(game.visitor.name.str());
            Count(visitor.overall, label.visitorScore, label.homeScore);
            Count(visitor.away, label.visitorScore, label.homeScore);
            visitor.pointsFor += label.visitorScore;
            visitor.pointsAgainst += label.homeScore;
        },
        jobs);
    std::sort(standings.lines.begin(), standings.lines.end(), Ahead);
    return standings;
}

}  // namespace tally
