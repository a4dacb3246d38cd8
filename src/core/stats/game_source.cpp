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

// What reading one file leaves for the statistics: the fields of its plays
// and what they point into, the file's bytes or its decoded game.
struct ReadGame {
    std::vector<PlayFacts> facts;
    FileReadBuffer buffer;
    Game game;

    bool holdsStorage() const {
        return buffer.holdsStorage() || facts.capacity() > 0 || game.plays.capacity() > 0;
    }
};

// One file as a pass over games takes it: whether it was whole, and the side
// of the analysed team with its game if it plays.
struct AnalysedSlot {
    FileResult result;
    std::optional<Side> side;
    ReadGame kept;
};

// A reading thread reads into its own storage, and only a game of the team is
// handed to its slot (the slot's old storage coming back in exchange): the
// ring can then be long enough to keep the threads busy while holding about
// as many games as the team plays among the files read ahead. The spare keeps
// one storage a slot gives back, for the next game handed over.
struct AnalysedScratch {
    ReadGame reading;
    ReadGame spare;

    void HandOver(AnalysedSlot& slot) {
        std::swap(slot.kept, reading);
        if (!reading.holdsStorage()) {
            std::swap(reading, spare);
        }
    }
    void TakeBack(AnalysedSlot& slot) {
        if (!slot.kept.holdsStorage()) {
            return;
        }
        if (!spare.holdsStorage()) {
            spare = std::move(slot.kept);
        }
        slot.kept = ReadGame{};
    }
};

FileResult ReadStatFields(const std::string& path, std::string_view teamName, ReadGame& read,
                          std::optional<Side>& side) {
    FileResult result = read.buffer.Read(path);
    GameFileView view;
    if (result) {
        result = ScanGameFile(read.buffer.bytes(), view);
        if (!result) {
            NameWrongKind(path, read.buffer.bytes(), FileKind::kGame, result);
        }
    }
    if (!result) {
        return result;
    }
    side = AnalysedSide(view.visitorTeamName, view.homeTeamName, teamName);
    if (side) {
        read.facts.clear();
        // Room for twice the plays, not a fit to each game longer than any
        // before: over a long season each new longest game would leave the old
        // fits free between other blocks, and the heap would grow by them.
        if (read.facts.capacity() < view.plays.size()) {
            read.facts.reserve(2 * view.plays.size());
        }
        for (std::size_t i = 0; i < view.plays.size(); ++i) {
            read.facts.push_back(view.plays.Facts(i));
        }
    }
    return result;
}

FileResult ReadWholeGame(const std::string& path, std::string_view teamName, ReadGame& read,
                         std::optional<Side>& side) {
    read.game = Game{};
    FileResult result = Load(read.game, path);
    if (result) {
        side = AnalysedSide(read.game, teamName);
        if (side) {
            read.facts = FactsOfPlays(read.game);
        }
    }
    return result;
}

// Files of whole games decode to far more than their bytes, and take longer:
// a shorter ring keeps the threads busy.
constexpr std::size_t kGamesPerJob = 4;
// Each file of the statistics is mostly a read: a ring this long absorbs a
// slow file and a late wake-up without the readers waiting.
constexpr std::size_t kAnalysedPerJob = 32;

struct GameSlot {
    FileResult result;
    Game game;
};

}  // namespace

GameReadReport ForEachGameFile(PathSpan paths, const std::function<void(const Game&)>& visit,
                               unsigned jobs) {
    GameReadReport report;
    ReadInOrder<GameSlot>(
        paths.size(), jobs, kGamesPerJob,
        [&](std::size_t i, GameSlot& slot, NoScratch&) {
            slot.game = Game{};
            slot.result = Load(slot.game, std::string(paths[i]));
        },
        [&](std::size_t i, GameSlot& slot) {
            if (!slot.result) {
                report.skipped.push_back({std::string(paths[i]), std::move(slot.result)});
            } else {
                visit(slot.game);
            }
        });
    return report;
}

GameReadReport ForEachAnalysedGame(PathSpan paths, std::string_view teamName, GameReading reading,
                                   const std::function<void(const AnalysedGame&)>& visit,
                                   unsigned jobs) {
    GameReadReport report;
    ReadInOrder<AnalysedSlot, AnalysedScratch>(
        paths.size(), jobs, kAnalysedPerJob,
        [&](std::size_t i, AnalysedSlot& slot, AnalysedScratch& scratch) {
            slot.side.reset();
            const std::string path(paths[i]);
            slot.result = reading == GameReading::kStatFields
                              ? ReadStatFields(path, teamName, scratch.reading, slot.side)
                              : ReadWholeGame(path, teamName, scratch.reading, slot.side);
            if (slot.result && slot.side) {
                scratch.HandOver(slot);
            } else {
                scratch.TakeBack(slot);
            }
        },
        [&](std::size_t i, AnalysedSlot& slot) {
            if (!slot.result) {
                report.skipped.push_back({std::string(paths[i]), std::move(slot.result)});
            } else if (slot.side) {
                report.analysed += 1;
                visit(AnalysedGame{*slot.side, slot.kept.facts});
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
