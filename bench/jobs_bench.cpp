// The individual statistics over a season read on several threads (--jobs)
// against a single-threaded plain read of the same files: the target is at
// most half the read's time with 4 jobs on 4 cores. Prints each median and
// the ratio, and checks that every number of jobs gives one job's figures.
//   jobs_bench [JOBS] [RUNS] [FOLDER]   (defaults: 4 jobs, 9 runs, a generated
//                                        season of 10,000 games)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_data.h"
#include "core/model/file_io.h"
#include "core/model/game_file.h"
#include "core/stats/stat.h"
#include "tools/generate/bench_work.h"

namespace {

namespace fs = std::filesystem;

template <class Work>
double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tally;
    const unsigned jobs = argc > 1 ? static_cast<unsigned>(std::max(1, std::atoi(argv[1]))) : 4;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    std::vector<std::string> files;
    if (argc > 3) {
        for (const auto& entry : fs::directory_iterator(argv[3])) {
            if (entry.path().extension() == ".gam") {
                files.push_back(entry.path().string());
            }
        }
        std::sort(files.begin(), files.end());
    } else {
        files = bench::Season(10000).gameFiles;
    }
    GameHeader header;
    if (files.empty() || !ReadGameHeader(files.front(), header)) {
        std::fprintf(stderr, "jobs_bench: no readable game files\n");
        return 1;
    }
    Stat stat;
    stat.teamName.Set(header.homeName.str());
    stat.gameFiles = files;

    FileReadBuffer buffer;
    std::size_t bytes = 0;
    std::vector<double> read, one, many;
    std::uint64_t oneSum = 0;
    for (int run = 0; run <= runs; ++run) {  // run 0 warms the page cache, not counted
        const double r = Seconds([&] {
            bytes = 0;
            for (const std::string& path : files) {
                if (buffer.Read(path)) {
                    bytes += buffer.bytes().size();
                }
            }
        });
        stat.readJobs = 1;
        const double o = Seconds([&] { stat.Compute(LeagueOptions{}); });
        oneSum = ChecksumOf(stat);
        stat.readJobs = jobs;
        const double m = Seconds([&] { stat.Compute(LeagueOptions{}); });
        if (ChecksumOf(stat) != oneSum) {
            std::fprintf(stderr, "jobs_bench: %u jobs gave other figures than one\n", jobs);
            return 1;
        }
        if (run > 0) {
            read.push_back(r);
            one.push_back(o);
            many.push_back(m);
        }
    }
    std::printf("individual statistics over %zu game files (%.1f MB), for %s, median of %d\n",
                files.size(), static_cast<double>(bytes) / 1e6, stat.teamName.str().c_str(), runs);
    std::printf("  plain read, one thread     %8.1f ms\n", tally::bench::MedianOf(read) * 1e3);
    std::printf("  Stat::Compute, 1 job       %8.1f ms   ratio %.2f\n",
                tally::bench::MedianOf(one) * 1e3,
                tally::bench::MedianOf(one) / tally::bench::MedianOf(read));
    std::printf("  Stat::Compute, %u jobs      %8.1f ms   ratio %.2f (target 0.5 at most)\n", jobs,
                tally::bench::MedianOf(many) * 1e3,
                tally::bench::MedianOf(many) / tally::bench::MedianOf(read));
    std::printf("  checksum %016llx, the same for both\n", static_cast<unsigned long long>(oneSum));
    return 0;
}
