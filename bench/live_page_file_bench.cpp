// What the scoring form pays for the live page after each change of a
// 250-play game, now that the page is composed and written on a thread of its
// own: handing it the game (a copy), beside the whole synced rewrite that the
// page's thread does (live_page_bench's BM_LivePageRewrite, measured here too).
#include <benchmark/benchmark.h>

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
BENCHMARK(BM_RewriteOnTheCallingThread)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tally::bench
