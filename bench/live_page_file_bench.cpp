// What the scoring form pays for the live page after each change of a
// 250-play game, now that the page is composed and written on a thread of its
// own: handing it the game (a copy), with the file only and while the game is
// served too, beside the whole synced rewrite that the page's thread does
// (live_page_bench's BM_LivePageRewrite, measured here too).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "app/session/live_page_file.h"
#include "bench_data.h"
#include "core/model/game_file.h"
#include "core/reports/live_page.h"

namespace tally::bench {
namespace {

struct Page {
    Game game;
    GameState situation;
    LeagueOptions options;
    std::string path =
        (std::filesystem::temp_directory_path() / "tallyfold-live-file-bench.html").string();
    app::LivePageFile live;

    Page() {
        Load(game, LongGameFile());
        situation = LivePageStateOf(game, options);
        live.Choose(path);
    }
    ~Page() {
        live.Wait();
        std::filesystem::remove(path);
    }
};

void BM_HandTheGameToThePage(benchmark::State& state) {
    Page page;
    for (auto _ : state) {
        page.live.RewriteLater(page.game, page.situation, page.options);
    }
}

// While the game is served: the page's thread composes the webcast too, and
// hands it on (here to nobody).
void BM_HandTheGameOverWhileServed(benchmark::State& state) {
    Page page;
    page.live.OnServed([](std::uint64_t, LiveWebcast cast) { benchmark::DoNotOptimize(cast); });
    std::uint64_t edition = 0;
    for (auto _ : state) {
        page.live.RewriteLater(page.game, page.situation, page.options, ++edition);
    }
}

void BM_RewriteOnTheCallingThread(benchmark::State& state) {
    Page page;
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.live.Rewrite(page.game, page.situation, page.options));
    }
}

BENCHMARK(BM_HandTheGameToThePage)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandTheGameOverWhileServed)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RewriteOnTheCallingThread)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tally::bench
