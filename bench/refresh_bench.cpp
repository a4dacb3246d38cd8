// What the scoring form recomputes after each play of a 250-play game: the
// play lines alone, and the whole refresh (lines, score, both teams'
// individual statistics and figures, drive and scoring summaries). The
// target for the whole refresh is under 1 ms, a sixteenth of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "core/engine/play_line.h"
#include "core/model/game_file.h"
#include "tools/generate/bench_work.h"

namespace tally::bench {
namespace {

Game LongGame() {
    Game game;
    Load(game, LongGameFile());
    return game;
}

void BM_PlayLines(benchmark::State& state) {
    const Game game = LongGame();
    const LeagueOptions options;
    for (auto _ : state) {
        for (const Play& play : game.plays) {
            std::string line = ComposePlayLine(play, game.header.homeName.view(),
                                               game.header.visitorName.view(), options);
            benchmark::DoNotOptimize(line.data());
        }
    }
    state.counters["plays"] = static_cast<double>(game.plays.size());
}

void BM_RefreshAfterPlay(benchmark::State& state) {
    Game game = LongGame();
    const LeagueOptions options;
    for (auto _ : state) {
        RefreshResults results = ComputeRefresh(game, options);
        benchmark::DoNotOptimize(results.playLines.data());
    }
    state.counters["plays"] = static_cast<double>(game.plays.size());
    state.counters["checksum_low32"] =
        static_cast<double>(ChecksumOf(ComputeRefresh(game, options)) & 0xffffffffu);
}

BENCHMARK(BM_PlayLines)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshAfterPlay)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tally::bench
