// Our side of the peers: the passer, rusher and receiver tables of one team
// over saved games, in the peers' row format, and the median times in this
// process of Stat::Compute over the files (one job, then JOBS) and of the
// tables over the same games already decoded in memory, as a peer's query
// runs over its loaded table.
//
//   peer_our_tables TEAM OUT.csv RUNS JOBS GAME.gam...
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/model/game_file.h"
#include "core/stats/stat.h"
#include "tools/generate/median_timer.h"

namespace {

std::string Number(std::int32_t number) {
    return number == tally::Player::kDoubleZero ? "00" : std::to_string(number);
}

template <class Row, class Figures>
void WriteTable(std::ofstream& out, const char* category, const tally::StatTable<Row>& table,
                Figures figures) {
    for (const Row& row : table.playerRows()) {
        out << category << ',' << row.name.view() << ',' << Number(row.number);
        for (const std::int32_t figure : figures(row)) {
            out << ',' << figure;
        }
        out << '\n';
    }
}

void WriteTables(const std::string& path, const tally::Stat& stat) {
    std::ofstream out(path);
    using tally::PasserRow, tally::RusherRow, tally::ReceiverRow;
    WriteTable(out, "passer", stat.passers(), [](const PasserRow& r) {
        return std::vector{r.attempts, r.completions, r.interceptions,
                           r.yards,    r.touchdowns,  r.longest};
    });
    WriteTable(out, "rusher", stat.rushers(), [](const RusherRow& r) {
        return std::vector{r.attempts, r.yardsGained, r.yardsLost,
                           r.netYards, r.longest,     r.touchdowns};
    });
    WriteTable(out, "receiver", stat.receivers(), [](const ReceiverRow& r) {
        return std::vector{r.receptions, r.yards, r.touchdowns, r.longest};
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: peer_our_tables TEAM OUT.csv RUNS JOBS GAME.gam...\n");
        return 2;
    }
    const int runs = std::stoi(argv[3]);
    const unsigned jobs = static_cast<unsigned>(std::stoul(argv[4]));
    tally::Stat stat;
    stat.teamName.Set(argv[1]);
    stat.gameFiles = tally::PathList::Borrowing(
        {const_cast<const char* const*>(argv) + 5, static_cast<std::size_t>(argc - 5)});
    const tally::LeagueOptions options;
    const auto compute = [&](unsigned readJobs) {
        stat.readJobs = readJobs;
        return tally::TimeRuns(runs, [&] {
            if (!stat.Compute(options).allRead()) {
                std::fprintf(stderr, "peer_our_tables: a game file could not be read\n");
            }
        });
    };
    const tally::TimedRuns manyJobs = compute(jobs);
    const tally::TimedRuns oneJob = compute(1);
    WriteTables(argv[2], stat);

    std::vector<tally::Game> games;
    games.reserve(stat.gameFiles.size());
    for (const std::string_view name : stat.gameFiles) {
        const std::string path(name);
        games.push_back(tally::Game::New());
        if (!tally::Load(games.back(), path)) {
            std::fprintf(stderr, "peer_our_tables: %s could not be read\n", path.c_str());
            return 1;
        }
    }
    const std::int32_t divisor = static_cast<std::int32_t>(stat.gameCount());
    const tally::TimedRuns inMemory = tally::TimeRuns(runs, [&] {
        stat.ClearTables();
        for (const tally::Game& game : games) {
            stat.AddGame(game, options);
        }
        stat.Finish(divisor);
    });
    // The same rows from both passes, or the benchmark says which differ.
    WriteTables(std::string(argv[2]) + ".memory", stat);
    std::printf("files %.4f s one job, %.4f s %u jobs; decoded in memory %.4f s; %zu files\n",
                oneJob.medianSeconds, manyJobs.medianSeconds, jobs, inMemory.medianSeconds,
                stat.gameFiles.size());
    return 0;
}
