// The largest inputs a hostile user can hand the readers: a team import of
// 80,000 players to sort by number, one of 1.6 million (about the most a team
// file can keep), and a scorer's log of 60,000 plays to replay. Each should
// take well under a second per million players or 100,000 plays, where
// quadratic work took seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "core/log/log_parser.h"
#include "core/log/log_replay.h"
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
BENCHMARK(BM_ImportLargeText)->Arg(80000)->Arg(1600000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tally::bench

namespace tally::bench {
namespace {

// A log of the sample teams: a kick-off, then time-outs of either side, each
// of them a play the replay records (time-outs are never refused).
std::string LongLog(int plays) {
    std::string text =
        "game date=10/3/2026 time=13:30 field=Common season=2026\n"
        "home brenmoor-ravens.tem\nvisitor kestrel-bay-otters.tem\nstart kicking=visitor\n"
        "kick-off kicker=46 returner=6 kicked-to=H3 to=H27 tackler=68 clock=15:00\n";
    for (int i = 1; i < plays; ++i) {
        text += i % 2 == 0 ? "time-out home\n" : "time-out visitor\n";
    }
    return text;
}

void BM_ReplayLongLog(benchmark::State& state) {
    const ScorersLog log = ParseScorersLog(LongLog(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const ReplayedGame replayed = ReplayScorersLog(log, TALLYFOLD_EXAMPLES_DIR);
        benchmark::DoNotOptimize(replayed.game.plays.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReplayLongLog)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tally::bench
