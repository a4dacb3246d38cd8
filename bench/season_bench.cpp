// Multi-game statistics over 1000 generated game files, one game in memory
// at a time, beside the plain read of the same bytes in the same run: the
// target is at most 1.5 times that read.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "core/reports/individual_stats_writer.h"
#include "core/stats/period.h"
#include "tools/generate/bench_work.h"

namespace tally::bench {
namespace {

constexpr int kGames = 1000;

void BM_ReadSameBytes(benchmark::State& state) {
    const BenchSeason& season = Season(kGames);
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        bytes = ReadFileBytes(season.gameFiles);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

Stat SeasonStat(const BenchSeason& season) {
    Stat stat;
    stat.teamName.Set(season.teamNames.front());
    stat.gameFiles = season.gameFiles;
    return stat;
}

void BM_StatCompute(benchmark::State& state) {
    const BenchSeason& season = Season(kGames);
    const LeagueOptions options;
    for (auto _ : state) {
        Stat stat = SeasonStat(season);
        GameReadReport report = stat.Compute(options);
        if (!report.allRead()) {
            state.SkipWithError("a game file was not read");
        }
        benchmark::DoNotOptimize(stat.passers().rows().data());
    }
}

void BM_TeamVersusOpponents(benchmark::State& state) {
    const BenchSeason& season = Season(kGames);
    const LeagueOptions options;
    const Stat stat = SeasonStat(season);
    for (auto _ : state) {
        TeamStat out;
        GameReadReport report = ComputeTeamVersusOpponents(out, stat, Period::WholeGame(), options);
        if (!report.allRead()) {
            state.SkipWithError("a game file was not read");
        }
        benchmark::DoNotOptimize(out.team.points);
    }
}

void BM_IndividualStatsHtml(benchmark::State& state) {
    const BenchSeason& season = Season(kGames);
    const LeagueOptions options;
    ExportMode mode;
    mode.html = true;
    std::size_t size = 0;
    for (auto _ : state) {
        Stat stat = SeasonStat(season);
        stat.Compute(options);
        std::string html;
        WriteIndividualStatistics(html, mode, stat);
        size = html.size();
        benchmark::DoNotOptimize(html.data());
    }
    state.counters["html_bytes"] = static_cast<double>(size);
}

BENCHMARK(BM_ReadSameBytes)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatCompute)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamVersusOpponents)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndividualStatsHtml)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tally::bench
