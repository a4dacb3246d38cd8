#include "core/stats/game_source.h"

#include "core/model/file_io.h"
#include "core/model/file_kind.h"
#include "core/model/game_file.h"
#include "core/model/game_file_view.h"

namespace tally {

namespace {

// Reads the files of one run, keeping its buffers from one file to the next.
class AnalysedGameReader {
  public:
    AnalysedGameReader(std::string_view teamName, GameReading reading)
        : teamName_(teamName), reading_(reading) {}

    // The game, when it is whole and the team plays in it; `result` says
    // whether it was whole.
    std::optional<AnalysedGame> Read(const std::string& path, FileResult& result) {
        return reading_ == GameReading::kStatFields ? ReadFields(path, result)
                                                    : ReadWhole(path, result);
    }

  private:
    std::optional<AnalysedGame> ReadFields(const std::string& path, FileResult& result) {
        result = buffer_.Read(path);
        GameFileView view;
        if (result) {
            result = ScanGameFile(buffer_.bytes(), view);
            if (!result) {
                NameWrongKind(path, buffer_.bytes(), FileKind::kGame, result);
            }
        }
        if (!result) {
            return std::nullopt;
        }
        const std::optional<Side> side =
            AnalysedSide(view.visitorTeamName, view.homeTeamName, teamName_);
        if (!side) {
            return std::nullopt;
        }
        facts_.clear();
        for (std::size_t i = 0; i < view.plays.size(); ++i) {
            facts_.push_back(view.plays.Facts(i));
        }
        return AnalysedGame{*side, facts_};
    }

    std::optional<AnalysedGame> ReadWhole(const std::string& path, FileResult& result) {
        game_ = Game{};
        result = Load(game_, path);
        if (!result) {
            return std::nullopt;
        }
        const std::optional<Side> side = AnalysedSide(game_, teamName_);
        if (!side) {
            return std::nullopt;
        }
        facts_ = FactsOfPlays(game_);
        return AnalysedGame{*side, facts_};
    }

    std::string_view teamName_;
    GameReading reading_;
    FileReadBuffer buffer_;
    Game game_;
    std::vector<PlayFacts> facts_;
};

}  // namespace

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

GameReadReport ForEachAnalysedGame(std::span<const std::string> paths, std::string_view teamName,
                                   GameReading reading,
                                   const std::function<void(const AnalysedGame&)>& visit) {
    GameReadReport report;
    AnalysedGameReader reader(teamName, reading);
    for (const std::string& path : paths) {
        FileResult result;
        const std::optional<AnalysedGame> game = reader.Read(path, result);
        if (!result) {
            report.skipped.push_back({path, std::move(result)});
        } else if (game) {
            report.analysed += 1;
            visit(*game);
        }
    }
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
