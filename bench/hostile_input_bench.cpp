// The largest inputs a hostile user can hand the team import: 80,000 players
// to sort by number, and a 40 MB text of two million; each should take well
// under a second per million players, where a quadratic sort took seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "core/model/roster.h"
#include "core/model/team_import.h"

namespace tally::bench {
namespace {

std::string ImportText(int players) {
    std::string text = "Lions\nCoach\nAssistant\n";
    for (int i = 0; i < players; ++i) {
        // Numbers repeat, as a careless or hostile file's would.
        text += "Player " + std::to_string(i) + ",QB," + std::to_string((i * 7919) % 100) + "\n";
    }
    return text;
}

void BM_SortRoster(benchmark::State& state) {
    Roster unsorted;
    for (int i = 0; i < state.range(0); ++i) {
        Player p;
        p.number = (i * 7919) % 100 - 1;
        unsorted.Add(p);
    }
    for (auto _ : state) {
        Roster roster = unsorted;
        roster.SortByNumber();
        benchmark::DoNotOptimize(roster.players().data());
    }
}
BENCHMARK(BM_SortRoster)->Arg(1000)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_ImportLargeText(benchmark::State& state) {
    const std::string text = ImportText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TeamImportResult r = ImportTeamText(text);
        benchmark::DoNotOptimize(r.team.players().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ImportLargeText)->Arg(80000)->Arg(2000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tally::bench
