// The live game page of a 250-play game, which the scoring form writes after
// every action: composed in memory (target: under 2 ms), and composed and
// put in place through a synced temporary and a rename; and all the served
// webcast holds (page, pushed content, JSON, chart), composed in the window's
// thread after every play while the game is served (target: under 5 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <span>

#include "bench_data.h"
#include "core/model/file_io.h"
#include "core/model/game_file.h"
#include "core/reports/live_page.h"
#include "core/reports/live_webcast.h"

namespace tally::bench {
namespace {

Game LongGame() {
    Game game;
    Load(game, LongGameFile());
    return game;
}

void BM_LivePageOfALongGame(benchmark::State& state) {
    const Game game = LongGame();
    const GameState situation = LivePageStateOf(game, LeagueOptions{});
    const LeagueOptions options;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string page;
        WriteLivePage(page, game, situation, options);
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["plays"] = static_cast<double>(game.plays.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_LivePageRewrite(benchmark::State& state) {
    const Game game = LongGame();
    const GameState situation = LivePageStateOf(game, LeagueOptions{});
    const LeagueOptions options;
    const std::string path =
        (std::filesystem::temp_directory_path() / "tallyfold-live-bench.html").string();
    for (auto _ : state) {
        std::string page;
        WriteLivePage(page, game, situation, options);
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(page.data()), page.size());
        if (!ReplaceFile(path, bytes)) {
            state.SkipWithError("the page could not be written");
            break;
        }
    }
    std::filesystem::remove(path);
}

void BM_LiveWebcastOfALongGame(benchmark::State& state) {
    const Game game = LongGame();
    const GameState situation = LivePageStateOf(game, LeagueOptions{});
    const LeagueOptions options;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const LiveWebcast cast = ComposeLiveWebcast(game, situation, options);
        bytes = cast.page.size() + cast.content.size() + cast.json.size() + cast.chart.size();
        benchmark::DoNotOptimize(cast.page.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_LivePageOfALongGame)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveWebcastOfALongGame)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LivePageRewrite)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tally::bench
