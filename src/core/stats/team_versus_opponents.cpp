#include "core/stats/team_versus_opponents.h"

namespace tally {

namespace {

void AddGame(TeamStat& out, const AnalysedGame& game, const Period& period,
             const LeagueOptions& options) {
    out.home = ComputeTeamFigures(game.plays, true, period, options);
    out.visitor = ComputeTeamFigures(game.plays, false, period, options);
    const bool home = IsHome(game.side);
    AddTeamFigures(out.team, home ? out.home : out.visitor);
    AddTeamFigures(out.opponents, home ? out.visitor : out.home);
}

void Start(TeamStat& out) {
    ClearTeamFigures(out.team);
    ClearTeamFigures(out.opponents);
}

void Finish(TeamStat& out) {
    FinishTeamFigures(out.team);
    FinishTeamFigures(out.opponents);
}

}  // namespace

void ComputeTeamVersusOpponents(TeamStat& out, const Stat& stat, const Game& gameBeingRecorded,
                                const Period& period, const LeagueOptions& options) {
    Start(out);
    if (const std::optional<Side> side = AnalysedSide(gameBeingRecorded, stat.teamName.view())) {
        const std::vector<PlayFacts> plays = FactsOfPlays(gameBeingRecorded);
        AddGame(out, {*side, plays}, period, options);
    }
    Finish(out);
}

GameReadReport ComputeTeamVersusOpponents(TeamStat& out, const Stat& stat, const Period& period,
                                          const LeagueOptions& options, GameReading reading) {
    Start(out);
    GameReadReport report = ForEachAnalysedGame(
        stat.gameFiles, stat.teamName.view(), reading,
        [&](const AnalysedGame& game) { AddGame(out, game, period, options); }, stat.readJobs);
    Finish(out);
    return report;
}

}  // namespace tally
