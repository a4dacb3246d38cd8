// tallyfold-bench [--games N] [--seed S] [--runs R]: generates a season in
// a temporary folder and times the multi-game statistics and the scoring
// form's refresh after a play, each beside the plain read of the same file
// bytes in the same run, with peak memory and a checksum of the results.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <iostream>

#include "cli/command.h"
#include "core/model/file_io.h"
#include "core/model/format.h"
#include "core/model/game_file.h"
#include "tools/generate/bench_work.h"
#include "tools/generate/checksum.h"
#include "tools/generate/median_timer.h"
#include "tools/generate/season_generator.h"

namespace tally::bench {
namespace {

using cli::CommandContext;
using cli::kExitOk;
using cli::kExitRefused;
using cli::kExitUsage;
using cli::Runner;
using cli::UsageError;

namespace fs = std::filesystem;

// The peak resident memory of this process, in KiB. Linux's VmHWM belongs to
// this program image alone; getrusage elsewhere.
long PeakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::stol(line.substr(6));
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string Hex(std::uint64_t value) {
    return Format("%016llx", static_cast<unsigned long long>(value));
}

std::string Millis(double seconds) {
    return Format(seconds < 0.01 ? "%.3f ms" : "%.1f ms", seconds * 1000);
}

class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::error_code ec;
        path_ = fs::temp_directory_path(ec) /
                ("tallyfold-bench-" + std::to_string(static_cast<long>(getpid())));
        made_ = !ec && fs::create_directories(path_, ec) && !ec;
    }
    // Only a folder this run made is removed, never one that was there before.
    ~TemporaryFolder() {
        if (made_) {
            std::error_code ignored;
            fs::remove_all(path_, ignored);
        }
    }
    const fs::path& path() const { return path_; }
    bool made() const { return made_; }
    // Leaves the folder in place: a season that failed keeps its failing log
    // and the team files it replays against.
    void Keep() { made_ = false; }

  private:
    fs::path path_;
    bool made_ = false;
};

std::vector<std::string> GameFilesIn(const fs::path& folder, std::size_t most) {
    std::vector<std::string> files;
    for (int i = 1; files.size() < most; ++i) {
        const fs::path file = folder / Format("game-%04d.gam", i);
        if (!fs::exists(file)) {
            break;
        }
        files.push_back(file.string());
    }
    return files;
}

// The measuring child: one workload in a fresh process, so that its peak
// memory is its own. Prints "PEAK_KIB CHECKSUM".
int RunMeasureChild(CommandContext& ctx, const std::vector<std::string>& args) {
    const std::string& what = args[0];
    const LeagueOptions options;
    std::uint64_t checksum = 0;
    if (what == "stats" && args.size() == 4) {
        std::size_t count = 0;
        std::from_chars(args[2].data(), args[2].data() + args[2].size(), count);
        const std::vector<std::string> files = GameFilesIn(args[1], count);
        checksum = ChecksumOf(ComputeSeasonStats(files, args[3], options));
    } else if (what == "refresh" && args.size() == 2) {
        Game game;
        if (!Load(game, args[1])) {
            return kExitRefused;
        }
        checksum = ChecksumOf(ComputeRefresh(game, options));
    } else {
        throw UsageError("--measure stats DIR N TEAM or --measure refresh FILE");
    }
    ctx.out << PeakKiB() << ' ' << Hex(checksum) << '\n';
    return kExitOk;
}

struct ChildFigures {
    long peakKiB = -1;
    std::string checksum;
};

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// Runs this same program as the measuring child; without /proc to name it the
// figures stay unknown ("?").
ChildFigures MeasureInChild(const std::vector<std::string>& args) {
    ChildFigures figures;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return figures;
    }
    std::string command = Quoted(self.string()) + " --measure";
    for (const std::string& arg : args) {
        command += " " + Quoted(arg);
    }
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return figures;
    }
    char buffer[128] = {};
    if (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
        char sum[64] = {};
        if (std::sscanf(buffer, "%ld %63s", &figures.peakKiB, sum) == 2) {
            figures.checksum = sum;
        }
    }
    return figures;
}

std::string MiB(long kib) {
    return kib < 0 ? std::string("?") : Format("%.1f MiB", kib / 1024.0);
}

double Median(std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    return n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
}

template <class Work>
double Seconds(Work&& work) {
    return TimeRuns(1, work).medianSeconds;
}

std::string Ratio(double work, double read) {
    return Format("   ratio %.2f", work / read);
}

// Multi-game statistics over every file, each run beside a plain read of the
// same files, so that both see the same page cache and the same machine load.
void ReportSeason(std::ostream& out, const fs::path& folder, const GeneratedSeason& season,
                  int runs) {
    const LeagueOptions options;
    const std::string team = season.teamNames.front();
    const std::vector<std::string>& files = season.gameFiles;
    Stat stat;
    stat.teamName.Set(team);
    stat.gameFiles = files;
    std::vector<double> read, individual, versus;
    for (int i = 0; i < runs; ++i) {
        read.push_back(Seconds([&] { ReadFileBytes(files); }));
        individual.push_back(Seconds([&] {
            Stat s = stat;
            s.Compute(options);
        }));
        versus.push_back(Seconds([&] {
            TeamStat figures;
            ComputeTeamVersusOpponents(figures, stat, Period::WholeGame(), options);
        }));
    }
    const std::string sum = Hex(ChecksumOf(ComputeSeasonStats(files, team, options)));
    const std::string count = std::to_string(files.size());
    const ChildFigures few = MeasureInChild({"stats", folder.string(), "10", team});
    const ChildFigures many = MeasureInChild({"stats", folder.string(), count, team});

    const double r = Median(read);
    out << "multi-game statistics over " << count << " game files, for " << team << "\n";
    out << "  read the same bytes         " << Millis(r) << "\n";
    out << "  Stat::Compute, 7 categories " << Millis(Median(individual))
        << Ratio(Median(individual), r) << "\n";
    out << "  ComputeTeamVersusOpponents  " << Millis(Median(versus)) << Ratio(Median(versus), r)
        << "\n";
    out << "  peak memory " << MiB(many.peakKiB) << " for " << count << " games, "
        << MiB(few.peakKiB) << " for 10";
    if (few.peakKiB > 0 && many.peakKiB > 0) {
        out << Format(" (ratio %.2f)", static_cast<double>(many.peakKiB) / few.peakKiB);
    }
    out << "\n  checksum " << sum
        << (many.checksum == sum ? "" : " (the measuring process disagrees!)") << "\n\n";
}

// The scoring form's refresh after a play of the long game, beside a read of
// its file; then loading and saving it, as opening the game and Quit Game do.
void ReportRefresh(std::ostream& out, const fs::path& folder, const std::string& file, int runs) {
    const LeagueOptions options;
    Game game;
    Load(game, file);
    std::vector<double> read, refresh, loadSave;
    std::vector<std::uint8_t> bytes;
    const std::string copy = (folder / "saved.gam").string();
    for (int i = 0; i < runs; ++i) {
        read.push_back(Seconds([&] { ReadWholeFile(file, bytes); }));
        refresh.push_back(Seconds([&] { ComputeRefresh(game, options); }));
        loadSave.push_back(Seconds([&] {
            Game g;
            Load(g, file);
            Save(g, copy);
        }));
    }
    const std::string sum = Hex(ChecksumOf(ComputeRefresh(game, options)));
    const ChildFigures child = MeasureInChild({"refresh", file});

    const double r = Median(read);
    out << "per-play refresh of a " << game.playCount() << "-play game, median of " << runs
        << " runs\n";
    out << "  read the same bytes         " << Millis(r) << "\n";
    out << "  refresh after one play      " << Millis(Median(refresh))
        << Format("   ratio %.1f", Median(refresh) / r) << "\n";
    out << "  load and save the game      " << Millis(Median(loadSave)) << "\n";
    out << "  peak memory " << MiB(child.peakKiB) << "\n";
    out << "  checksum " << sum
        << (child.checksum == sum ? "" : " (the measuring process disagrees!)") << "\n";
}

struct BenchOptions {
    int games = 1000;
    std::uint64_t seed = 1;
    int runs = 5;
    std::vector<std::string> measure;  // the measuring child's workload
};

int RunBench(CommandContext& ctx, const BenchOptions& o) {
    if (!o.measure.empty()) {
        return RunMeasureChild(ctx, o.measure);
    }
    const int games = o.games;
    const std::uint64_t seed = o.seed;
    const int runs = o.runs;
    TemporaryFolder folder;
    if (!folder.made()) {
        ctx.err << "bench: cannot make a temporary folder " << folder.path().string() << '\n';
        return kExitRefused;
    }
    SeasonOptions options;
    options.games = games;
    options.teams = 16;
    options.seed = seed;
    const auto started = std::chrono::steady_clock::now();
    const GeneratedSeason season = GenerateSeason(options, folder.path());
    if (!season.ok) {
        folder.Keep();
        ctx.err << "bench: " << season.error << '\n';
        return kExitRefused;
    }
    // A long game part way through: 250 plays at a quicker tempo.
    options.shape.tempoPercent = 55;
    options.shape.stopAfterPlays = 250;
    GeneratedGame longGame = GenerateGame(folder.path(), "team-01.tem", "team-02.tem", 0, options);
    const std::string longFile = (folder.path() / "long-game.gam").string();
    if (!longGame.ok || !Save(longGame.game, longFile)) {
        ctx.err << "bench: the long game: " << longGame.error << '\n';
        return kExitRefused;
    }
    const double generated =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Every recorded play, so two runs can be compared from the start (the
    // files themselves also hold the temporary folder's name).
    Checksum recorded;
    std::uint64_t bytes = 0;
    long plays = 0;
    std::vector<std::uint8_t> data;
    for (const std::string& path : season.gameFiles) {
        ReadWholeFile(path, data);
        bytes += data.size();
        Game game;
        DecodeGame(data, game);
        plays += game.playCount();
        for (const Play& play : game.plays) {
            ByteWriter record;
            EncodePlay(record, play);
            recorded.Add(std::string_view(reinterpret_cast<const char*>(record.bytes().data()),
                                          record.size()));
        }
    }
    std::ostream& out = ctx.out;
    out << "tallyfold-bench: " << games << " games of 16 teams, seed " << seed << "\n";
    out << Format("generated in %.2f s: %.1f plays a game, %.1f MB of game files", generated,
                  static_cast<double>(plays) / games, bytes / 1e6)
        << ", plays checksum " << Hex(recorded.value()) << "\n\n";
    ReportSeason(out, folder.path(), season, runs);
    ReportRefresh(out, folder.path(), longFile, runs * 40);
    return kExitOk;
}

Runner DefineBench(CLI::App& app) {
    auto o = std::make_shared<BenchOptions>();
    cli::AddWholeNumber(app, "--games", o->games, "games in the season")
        ->check(CLI::Range(10, 9999));
    cli::AddWholeNumber(app, "--seed", o->seed, "the seed of the season")->type_name("S");
    cli::AddWholeNumber(app, "--runs", o->runs, "timed runs of each figure")
        ->check(CLI::Range(1, 1000))
        ->type_name("R");
    app.add_option("--measure", o->measure)->expected(2, 4)->group("");  // the child run itself
    return [o](CommandContext& ctx) { return RunBench(ctx, *o); };
}

}  // namespace
}  // namespace tally::bench

int main(int argc, char** argv) {
    using namespace tally::bench;
    CLI::App app("Times the multi-game statistics and the per-play refresh on a generated season.",
                 "tallyfold-bench");
    const Runner run = DefineBench(app);
    const auto usage = [](const std::string& reason) {
        std::cerr << "usage: tallyfold-bench [--games N] [--seed S] [--runs R] (" << reason
                  << ")\n";
        return kExitUsage;
    };
    try {
        app.parse(argc, argv);
        CommandContext ctx{std::cout, std::cerr};
        return run(ctx);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return kExitOk;
    } catch (const CLI::ParseError& e) {
        return usage(e.what());
    } catch (const UsageError& e) {
        return usage(e.what());
    }
}
