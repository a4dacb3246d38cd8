// Our side of the pandas peer: the passer, rusher and receiver tables of one
// team over saved games, in the peer's row format, and the median time of
// Stat::Compute over the files in this process.
//
//   peer_our_tables TEAM OUT.csv RUNS GAME.gam...
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: peer_our_tables TEAM OUT.csv RUNS GAME.gam...\n");
        return 2;
    }
    tally::Stat stat;
    stat.teamName.Set(argv[1]);
    stat.gameFiles.assign(argv + 4, argv + argc);
    const tally::LeagueOptions options;
    const tally::TimedRuns timed = tally::TimeRuns(std::stoi(argv[3]), [&] {
        if (!stat.Compute(options).allRead()) {
            std::fprintf(stderr, "peer_our_tables: a game file could not be read\n");
        }
    });
    std::ofstream out(argv[2]);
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
    std::printf("Stat::Compute median %.4f s over %zu files\n", timed.medianSeconds,
                stat.gameFiles.size());
    return 0;
}
