#include "core/stats/game_source.h"

#include "core/model/game_file.h"

namespace tally {

GameReadReport ForEachGameFile(std::span<const std::string> paths,
                               const std::function<void(const Game&)>& visit) {
    GameReadReport report;
    for (const std::string& path : paths) {
        Game game;
        if (FileResult r = Load(game, path); !r) {
            report.skipped.push_back({path, std::move(r)});
            continue;
        }
        visit(game);
    }
    return report;
}

std::optional<Side> AnalysedSide(const Game& game, std::string_view teamName) {
    // An unnamed team in a damaged or blank game must not pass for the team asked for.
    if (teamName.empty()) {
        return std::nullopt;
    }
    if (game.visitor.name == teamName) {
        return Side::kVisitor;
    }
    if (game.home.name == teamName) {
        return Side::kHome;
    }
    return std::nullopt;
}

}  // namespace tally
