// Replaying a long scorer's log as `tallyfold-cli score LOG -o GAME.gam` does
// (read the log, replay it, save the game safely), against its floor: reading
// the same log's bytes and putting the same game's bytes in place with the same
// safe save. Two logs: time-outs alone, the least work a line asks, and runs
// and passes, which open an entry each. Prints each median, their ratio
// (target 2 at most) and how the time grows from the short log to the long
// one (linear: 10 for 10 times the plays). Runs alternate, so both see the
// same machine, and each runs in a process of its own, as the command does.
//   replay_bench [RUNS] [PLAYS...]     (defaults: 9 runs, 6000 and 60000 plays)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench_data.h"
#include "core/log/log_file_replay.h"
#include "core/model/file_io.h"
#include "core/model/game_file.h"

namespace {

namespace fs = std::filesystem;
using namespace tally;

// The sample teams: a kick-off, then plays of one kind or another, each a
// play the replay records and the game file keeps.
enum class LogKind { kTimeOuts, kEntries };

// Entries as a scorer writes them, each preselecting its starter and finding
// its players on the roster: a run and a pass that give back what it made,
// an incomplete pass, a time-out, and the downs set back so the drive never
// ends. Lines that set the down record no play.
constexpr const char* kEntryCycle[] = {
    "rush rusher=6 yards=4 type=middle-rush tackler=68",
    "pass receiver=83 yards=-4 tackler=64",
    "down down",
    "down down",
    "pass receiver=34 result=incomplete",
    "down down",
    "time-out visitor",
};

void WriteLongLog(const fs::path& path, LogKind kind, int plays) {
    std::ofstream out(path, std::ios::binary);
    out << "game date=10/3/2026 time=13:30 field=Common season=2026\n"
           "home brenmoor-ravens.tem\nvisitor kestrel-bay-otters.tem\nstart kicking=visitor\n"
           "kick-off kicker=46 returner=6 kicked-to=H3 to=H27 tackler=68 clock=15:00\n";
    if (kind == LogKind::kTimeOuts) {
        for (int i = 1; i < plays; ++i) {
            out << (i % 2 == 0 ? "time-out home\n" : "time-out visitor\n");
        }
        return;
    }
    for (int recorded = 1, line = 0; recorded < plays; ++line) {
        const std::string_view text = kEntryCycle[line % std::size(kEntryCycle)];
        out << text << '\n';
        recorded += text.starts_with("down ") ? 0 : 1;
    }
}

// The work in a process of its own, as the command runs it: memory a run
// freed is never handed to the next one already paged in.
template <class Work>
double SecondsInAChild(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "replay_bench: a run failed\n");
        std::exit(1);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "replay_bench: %s\n", what.c_str());
    std::exit(1);
}

struct Figures {
    double replay = 0;
    double floor = 0;
};

Figures Measure(const fs::path& folder, LogKind kind, int plays, int runs) {
    const fs::path log = folder / ("long-" + std::to_string(plays) + ".log");
    const std::string game = (folder / "long.gam").string();
    WriteLongLog(log, kind, plays);

    std::vector<std::uint8_t> gameBytes;  // what the replay saves, for the floor to write
    std::vector<double> replay, floor;
    for (int run = 0; run <= runs; ++run) {  // run 0 warms the page cache, not counted
        const double r = SecondsInAChild([&] {
            ReplayedGame replayed;
            if (const FileResult read = ReplayScorersLogFile(log.string(), folder, replayed);
                !read) {
                Fail(read.reason);
            }
            if (const FileResult saved = SaveForTheLastTime(replayed.game, game); !saved) {
                Fail(saved.reason);
            }
        });
        if (gameBytes.empty() && !ReadWholeFile(game, gameBytes)) {
            Fail("cannot read back " + game);
        }
        const double f = SecondsInAChild([&] {
            std::vector<std::uint8_t> logBytes;
            if (!ReadWholeFile(log.string(), logBytes) || !ReplaceFile(game, gameBytes)) {
                Fail("the floor's read or save failed");
            }
        });
        if (run > 0) {
            replay.push_back(r);
            floor.push_back(f);
        }
    }
    return {tally::bench::MedianOf(replay), tally::bench::MedianOf(floor)};
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) {
        sizes.push_back(std::max(2, std::atoi(argv[i])));
    }
    if (sizes.empty()) {
        sizes = {6000, 60000};
    }
    const fs::path folder =
        fs::temp_directory_path() / ("replay-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const char* team : {"brenmoor-ravens.tem", "kestrel-bay-otters.tem"}) {
        fs::copy_file(fs::path(TALLYFOLD_EXAMPLES_DIR) / team, folder / team);
    }
    std::printf("replaying a scorer's log and saving the game, median of %d runs\n", runs);
    std::printf("%-10s %8s %14s %14s %8s\n", "log", "plays", "score", "read + save", "ratio");
    for (const auto& [kind, name] :
         {std::pair{LogKind::kTimeOuts, "time-outs"}, std::pair{LogKind::kEntries, "entries"}}) {
        double first = 0;
        int firstPlays = 0;
        for (const int plays : sizes) {
            const Figures f = Measure(folder, kind, plays, runs);
            std::printf("%-10s %8d %11.2f ms %11.2f ms %8.2f\n", name, plays, f.replay * 1e3,
                        f.floor * 1e3, f.replay / f.floor);
            if (firstPlays == 0) {
                first = f.replay;
                firstPlays = plays;
            } else {
                std::printf("  %d plays take %.2f times as long as %d (%.1f times the plays)\n",
                            plays, f.replay / first, firstPlays,
                            static_cast<double>(plays) / firstPlays);
            }
        }
    }
    fs::remove_all(folder);
    return 0;
}
