#include "core/stats/team_versus_opponents.h"

namespace tally {

namespace {

void AddGame(TeamStat& out, const Game& game, std::string_view teamName, const Period& period,
             const LeagueOptions& options) {
    const std::optional<Side> side = AnalysedSide(game, teamName);
    if (!side) {
        return;
    }
    out.home = ComputeTeamFigures(game, true, period, options);
    out.visitor = ComputeTeamFigures(game, false, period, options);
    const bool home = IsHome(*side);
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
    AddGame(out, gameBeingRecorded, stat.teamName.view(), period, options);
    Finish(out);
}

GameReadReport ComputeTeamVersusOpponents(TeamStat& out, const Stat& stat, const Period& period,
                                          const LeagueOptions& options) {
    Start(out);
    GameReadReport report = ForEachGameFile(stat.gameFiles, [&](const Game& game) {
        AddGame(out, game, stat.teamName.view(), period, options);
    });
    Finish(out);
    return report;
}

}  // namespace tally
