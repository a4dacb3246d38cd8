#include "core/stats/game_source.h"

#include "core/model/file_io.h"
#include "core/model/file_kind.h"
#include "core/model/game_file.h"
#include "core/model/game_file_view.h"
#include "core/stats/ordered_reads.h"

namespace tally {

std::string SkippedGame::Said() const {
    const std::string prefix = path + ": ";
    return result.reason.starts_with(prefix) ? result.reason : prefix + result.reason;
}

namespace {

// One file as a pass over games takes it: whether it was whole, the side of
// the analysed team if it plays, and the fields of its plays. The fields point
// into the file's bytes (or its decoded game), so each slot keeps its own,
// reused from one file to the next.
struct AnalysedSlot {
    FileResult result;
    std::optional<Side> side;
    std::vector<PlayFacts> facts;
    FileReadBuffer buffer;
    Game game;
};

void ReadStatFields(const std::string& path, std::string_view teamName, AnalysedSlot& slot) {
    slot.result = slot.buffer.Read(path);
    GameFileView view;
    if (slot.result) {
        slot.result = ScanGameFile(slot.buffer.bytes(), view);
        if (!slot.result) {
            NameWrongKind(path, slot.buffer.bytes(), FileKind::kGame, slot.result);
        }
    }
    if (!slot.result) {
        return;
    }
    slot.side = AnalysedSide(view.visitorTeamName, view.homeTeamName, teamName);
    if (slot.side) {
        slot.facts.clear();
        for (std::size_t i = 0; i < view.plays.size(); ++i) {
            slot.facts.push_back(view.plays.Facts(i));
        }
    }
}

void ReadWholeGame(const std::string& path, std::string_view teamName, AnalysedSlot& slot) {
    slot.game = Game{};
    slot.result = Load(slot.game, path);
    if (slot.result) {
        slot.side = AnalysedSide(slot.game, teamName);
        if (slot.side) {
            slot.facts = FactsOfPlays(slot.game);
        }
    }
}

struct GameSlot {
    FileResult result;
    Game game;
};

}  // namespace

GameReadReport ForEachGameFile(std::span<const std::string> paths,
                               const std::function<void(const Game&)>& visit, unsigned jobs) {
    GameReadReport report;
    ReadInOrder<GameSlot>(
        paths.size(), jobs,
        [&](std::size_t i, GameSlot& slot) {
            slot.game = Game{};
            slot.result = Load(slot.game, paths[i]);
        },
        [&](std::size_t i, GameSlot& slot) {
            if (!slot.result) {
                report.skipped.push_back({paths[i], std::move(slot.result)});
            } else {
                visit(slot.game);
            }
        });
    return report;
}

GameReadReport ForEachAnalysedGame(std::span<const std::string> paths, std::string_view teamName,
                                   GameReading reading,
                                   const std::function<void(const AnalysedGame&)>& visit,
                                   unsigned jobs) {
    GameReadReport report;
    ReadInOrder<AnalysedSlot>(
        paths.size(), jobs,
        [&](std::size_t i, AnalysedSlot& slot) {
            slot.side.reset();
            reading == GameReading::kStatFields ? ReadStatFields(paths[i], teamName, slot)
                                                : ReadWholeGame(paths[i], teamName, slot);
        },
        [&](std::size_t i, AnalysedSlot& slot) {
            if (!slot.result) {
                report.skipped.push_back({paths[i], std::move(slot.result)});
            } else if (slot.side) {
                report.analysed += 1;
                visit(AnalysedGame{*slot.side, slot.facts});
            }
        });
    return report;
}

std::optional<Side> AnalysedSide(std::string_view visitorName, std::string_view homeName,
                                 std::string_view teamName) {
    // An unnamed team in a damaged or blank game must not pass for the team asked for.
    if (teamName.empty()) {
        return std::nullopt;
    }
    if (visitorName == teamName) {
        return Side::kVisitor;
    }
    if (homeName == teamName) {
        return Side::kHome;
    }
    return std::nullopt;
}

std::optional<Side> AnalysedSide(const Game& game, std::string_view teamName) {
    return AnalysedSide(game.visitor.name.view(), game.home.name.view(), teamName);
}

std::vector<PlayFacts> FactsOfPlays(const Game& game) {
    std::vector<PlayFacts> facts;
    facts.reserve(game.plays.size());
    for (const Play& play : game.plays) {
        facts.push_back(FactsOf(play));
    }
    return facts;
}

}  // namespace tally
