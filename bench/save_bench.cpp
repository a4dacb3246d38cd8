// Saving a game into a folder of ten thousand files against saving it into an
// empty folder: a save must cost the same in both (ratio 1), since it never
// lists its folder. Prints each median and their ratio; the saves alternate,
// so both see the same machine.
//   save_bench [RUNS] [FILES]      (defaults: 41 runs, 10000 files)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_data.h"
#include "core/model/game_file.h"

namespace {

namespace fs = std::filesystem;

double SaveSeconds(tally::Game& game, const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    if (!tally::Save(game, path)) {
        std::fprintf(stderr, "save_bench: cannot save %s\n", path.c_str());
        std::exit(1);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    const int files = argc > 2 ? std::max(0, std::atoi(argv[2])) : 10000;
    tally::Game game;
    if (!tally::Load(game, tally::bench::LongGameFile())) {
        std::fprintf(stderr, "save_bench: cannot load the 250-play game\n");
        return 1;
    }
    const fs::path root = fs::temp_directory_path() / ("save-bench-" + std::to_string(::getpid()));
    const fs::path empty = root / "empty";
    const fs::path full = root / "full";
    fs::create_directories(empty);
    fs::create_directories(full);
    for (int i = 0; i < files; ++i) {
        std::ofstream(full / ("game-" + std::to_string(i) + ".gam")) << "x";
    }
    std::vector<double> inEmpty, inFull;
    for (int run = 0; run <= runs; ++run) {  // run 0 warms up, not counted
        const double e = SaveSeconds(game, (empty / "g.gam").string());
        const double f = SaveSeconds(game, (full / "g.gam").string());
        if (run > 0) {
            inEmpty.push_back(e);
            inFull.push_back(f);
        }
    }
    std::printf("saving a 250-play game (synced), median of %d saves\n", runs);
    std::printf("  into an empty folder          %8.3f ms\n",
                tally::bench::MedianOf(inEmpty) * 1e3);
    std::printf("  into a folder of %5d files  %8.3f ms   ratio %.2f\n", files,
                tally::bench::MedianOf(inFull) * 1e3,
                tally::bench::MedianOf(inFull) / tally::bench::MedianOf(inEmpty));
    fs::remove_all(root);
    return 0;
}
