#include "bench_data.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "core/model/game_file.h"
#include "tools/generate/season_generator.h"

namespace tally::bench {

namespace {

namespace fs = std::filesystem;

// The benchmarks' own folder, removed at exit; never one that was there before.
class Folder {
  public:
    Folder()
        : path_(fs::temp_directory_path() /
                ("tallyfold-bench-" + std::to_string(static_cast<long>(getpid())))) {
        if (!fs::create_directories(path_)) {
            throw std::runtime_error("benchmark data: " + path_.string() + " exists already");
        }
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error("benchmark data: " + why);
}

}  // namespace

const std::string& DataFolder() {
    static const std::string path = TheFolder().path().string();
    return path;
}

const BenchSeason& Season(int games) {
    static std::map<int, std::unique_ptr<BenchSeason>> seasons;
    auto& season = seasons[games];
    if (!season) {
        const fs::path folder = TheFolder().path() / ("season-" + std::to_string(games));
        fs::create_directories(folder);
        SeasonOptions options;
        options.games = games;
        options.teams = 16;
        options.seed = 1;
        GeneratedSeason generated = GenerateSeason(options, folder);
        if (!generated.ok) {
            Fail(generated.error);
        }
        season = std::make_unique<BenchSeason>();
        season->gameFiles = std::move(generated.gameFiles);
        season->teamNames = std::move(generated.teamNames);
    }
    return *season;
}

const std::string& LongGameFile() {
    static const std::string path = [] {
        const fs::path folder = TheFolder().path() / "long-game";
        fs::create_directories(folder);
        SeasonOptions options;
        options.games = 0;
        options.teams = 2;
        options.seed = 1;
        if (GeneratedSeason teams = GenerateSeason(options, folder); !teams.ok) {
            Fail(teams.error);
        }
        options.shape.tempoPercent = 55;
        options.shape.stopAfterPlays = 250;
        GeneratedGame game = GenerateGame(folder, "team-01.tem", "team-02.tem", 0, options);
        if (!game.ok) {
            Fail(game.error);
        }
        if (game.game.playCount() != 250) {
            Fail("the long game has " + std::to_string(game.game.playCount()) + " plays");
        }
        const std::string file = (folder / "long-game.gam").string();
        if (FileResult r = Save(game.game, file); !r) {
            Fail(r.reason);
        }
        return file;
    }();
    return path;
}

double MedianOf(std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    return n == 0 ? 0 : n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
}

}  // namespace tally::bench
