// The league office's reports over 1000 generated game files: the standings,
// and the top ten of every statistics category, each with its CSV. The target
// is under a second for each.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "core/reports/data_export.h"
#include "core/reports/report_data.h"

namespace tally::bench {
namespace {

constexpr int kGames = 1000;

void BM_Standings(benchmark::State& state) {
    const BenchSeason& season = Season(kGames);
    const LeagueOptions options;
    for (auto _ : state) {
        const Standings standings = ComputeStandings(season.gameFiles, options);
        if (!standings.report.allRead()) {
            state.SkipWithError("a game file was not read");
        }
        std::string csv;
        WriteReportCsv(csv, StandingsData(standings));
        benchmark::DoNotOptimize(csv.data());
    }
}

void BM_LeadersTopTenEveryCategory(benchmark::State& state) {
    const BenchSeason& season = Season(kGames);
    const LeagueOptions options;
    for (auto _ : state) {
        const SeasonStats stats = ComputeSeasonStats(season.gameFiles, options);
        if (!stats.report.allRead()) {
            state.SkipWithError("a game file was not read");
        }
        std::string csv;
        WriteReportCsv(csv, LeadersData(stats, std::nullopt, 1, 10));
        benchmark::DoNotOptimize(csv.data());
    }
}

BENCHMARK(BM_Standings)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeadersTopTenEveryCategory)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tally::bench
