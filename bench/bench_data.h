// The data the benchmarks run on: a generated season and a 250-play game in
// progress, made once per program in a temporary folder removed at exit.
#pragma once

#include <string>
#include <vector>

namespace tally::bench {

// The folder the benchmark data lives in.
const std::string& DataFolder();

// A season of `games` games between 16 teams, seed 1; generated on first use.
struct BenchSeason {
    std::vector<std::string> gameFiles;
    std::vector<std::string> teamNames;
};
const BenchSeason& Season(int games);

// The median of times taken in turn with others in one run (the plain programs
// that print a ratio).
double MedianOf(std::vector<double> seconds);

// A game of exactly 250 plays (a long game, part way through), seed 1.
const std::string& LongGameFile();

}  // namespace tally::bench
