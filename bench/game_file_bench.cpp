// Loading and saving one game file of 250 plays, as opening a game and Quit
// Game do; the target is under 1 ms for the two together.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_data.h"
#include "core/model/game_file.h"

namespace tally::bench {
namespace {

void BM_LoadGame(benchmark::State& state) {
    const std::string& file = LongGameFile();
    for (auto _ : state) {
        Game game;
        if (!Load(game, file)) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(game.plays.data());
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(file)));
}

void BM_SaveGame(benchmark::State& state) {
    Game game;
    Load(game, LongGameFile());
    const std::string copy = DataFolder() + "/saved.gam";
    for (auto _ : state) {
        if (!Save(game, copy)) {
            state.SkipWithError("save failed");
        }
    }
}

void BM_LoadAndSaveGame(benchmark::State& state) {
    const std::string copy = DataFolder() + "/load-and-save.gam";
    std::filesystem::copy_file(LongGameFile(), copy,
                               std::filesystem::copy_options::overwrite_existing);
    for (auto _ : state) {
        Game game;
        if (!Load(game, copy) || !Save(game, copy)) {
            state.SkipWithError("load or save failed");
        }
    }
}

BENCHMARK(BM_LoadGame)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveGame)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndSaveGame)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tally::bench
