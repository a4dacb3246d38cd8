// The field chart's display list for a quarter of 60 plays, which the scoring
// form rebuilds on every paint. Target: under 50 us.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "core/chart/field_chart.h"
#include "core/model/game_file.h"

namespace tally::bench {
namespace {

constexpr std::size_t kQuarterPlays = 60;

// The first 60 plays of the long generated game, all in the first quarter.
Game QuarterGame() {
    Game game;
    Load(game, LongGameFile());
    game.plays.resize(std::min(game.plays.size(), kQuarterPlays));
    for (Play& play : game.plays) {
        play.quarter = 0;
    }
    return game;
}

void BM_ChartOfAQuarter(benchmark::State& state) {
    const Game game = QuarterGame();
    const GameState situation;
    const LeagueOptions options;
    std::size_t shapes = 0;
    for (auto _ : state) {
        FieldChart chart = DrawFieldChart(game, situation, options);
        shapes = chart.shapes.size();
        benchmark::DoNotOptimize(chart.shapes.data());
    }
    state.counters["plays"] = static_cast<double>(game.plays.size());
    state.counters["shapes"] = static_cast<double>(shapes);
}

BENCHMARK(BM_ChartOfAQuarter)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tally::bench
