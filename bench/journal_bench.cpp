// What the journal costs a scorer: one action line appended and synced to the
// disk before the form shows the play (target: well under 10 ms, which a
// scorer would notice), and the recovery question at start-up over the
// largest journal accepted (target: within a second). Measured in the bench
// data folder, on the disk the games live on, not in memory.
#include <benchmark/benchmark.h>

#include <fstream>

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

// A journal of as many actions as it may hold on the long game: inspecting it
// replays it once, which is all the question and its Yes cost.
void BM_InspectLargestJournal(benchmark::State& state) {
    Game game;
    Load(game, LongGameFile());
    const std::string file = DataFolder() + "/largest-journal.gam";
    Save(game, file);
    {
        JournalWriter journal;
        if (!journal.Start(file, LeagueOptions{})) {
            state.SkipWithError("journal could not start");
            return;
        }
    }
    {
        const char* const lines[] = {"time-out home\n", "down up\n", "to-go 7\n",
                                     "possession visitor\n", "time-out visitor\n"};
        std::ofstream out(JournalPath(file), std::ios::app);
        out << "start\n";
        for (std::size_t i = 1; i < kMaxJournalActions; ++i)
            out << lines[i % std::size(lines)];
    }
    for (auto _ : state) {
        const JournalCheck check = InspectJournal(file);
        // Every action replayed, or the figure is not the one it claims to be.
        if (check.actions + 1 != static_cast<int>(kMaxJournalActions)) {
            state.SkipWithError(check.recovery && check.recovery->stopped
                                    ? check.recovery->stopped->c_str()
                                    : "not every action was replayed");
        }
        benchmark::DoNotOptimize(check.actions);
    }
    std::filesystem::remove(JournalPath(file));
}
BENCHMARK(BM_InspectLargestJournal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace tally::bench
