// The game names of a command over many games, taken out of the command line
// before CLI11 parses it: CLI11 would copy every argument into strings of its
// own, so a season named file by file would be held two or three times. The
// names stay argv's own texts; CLI11 parses the rest as it parsed the whole.
//
// A line is split only when every argument after the command's name is one
// read here exactly as CLI11 reads it: a game name, a known flag, or a known
// option with its one value. Anything else ("--", an unknown option, a value
// missing at the end, a name that is also a command's) leaves the whole line
// to CLI11, which then reads the names as it always did.
#pragma once

#include <CLI/CLI.hpp>

#include <span>
#include <vector>

namespace tally::cli {

struct SplitCommandLine {
    std::vector<const char*> parsed;     // argv[0] and every argument that is no game name
    std::span<const char* const> names;  // the game names in order, in argv itself
};

// Moves the game names, in order, to the front of argv (after argv[0]).
SplitCommandLine SplitGameNames(const CLI::App& top, int argc, char** argv);

}  // namespace tally::cli
