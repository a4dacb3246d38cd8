// What the journal costs a scorer: one action line appended and synced to the
// disk before the form shows the play (target: well under 10 ms, which a
// scorer would notice). Measured in the bench data folder, on the disk the
// games live on, not in memory.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "core/log/journal.h"
#include "core/model/game_file.h"

namespace tally::bench {
namespace {

void BM_JournalAppend(benchmark::State& state) {
    Game game;
    Load(game, LongGameFile());
    const std::string file = DataFolder() + "/journal.gam";
    Save(game, file);
    JournalWriter journal;
    if (!journal.Start(file, LeagueOptions{})) {
        state.SkipWithError("journal could not start");
        return;
    }
    for (auto _ : state) {
        if (!journal.Append("rush rusher=22 yards=5 tackler=54 assist=57 first-down=no")) {
            state.SkipWithError("append failed");
        }
    }
    journal.Discard();
}
BENCHMARK(BM_JournalAppend)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace tally::bench
