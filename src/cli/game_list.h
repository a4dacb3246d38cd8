// The game files a command over many games reads: the names given, each folder
// among them as its .gam files in name order, then the names listed in
// --files-from FILE (one a line; "-" reads them from standard input), for a
// season too long for a command line.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/stats/game_source.h"
#include "core/stats/path_list.h"

namespace tally::cli {

// The processors this process may run on, up to 8: how many threads read games
// unless --jobs says otherwise.
unsigned DefaultJobs();

struct GameListArguments {
    PathList named;  // as given: files and folders
    std::optional<std::string> filesFrom;
    unsigned jobs = DefaultJobs();  // threads reading the files; the figures do not depend on it
    bool given() const { return !named.empty() || filesFrom.has_value(); }
};

// Declares the GAME.gam... arguments, --files-from and --jobs on `app`.
void AddGameListArguments(CLI::App& app, GameListArguments& arguments, const std::string& help);

// The files, in order, moved out of `arguments`; nothing after one line on
// `err` ("COMMAND: Can't read ...") when a folder or the list cannot be read.
std::optional<PathList> GameListOf(GameListArguments& arguments, std::istream& in,
                                   std::ostream& err, const std::string& command);
// The same for a command that needs a game: nothing, after "COMMAND: the
// folders and lists given name no game file", when they name none.
std::optional<PathList> SomeGamesOf(GameListArguments& arguments, std::istream& in,
                                    std::ostream& err, const std::string& command);

// Names on `err` each file the statistics skipped ("COMMAND: skipped PATH:
// reason"); false, after saying so, when none of the `games` could be read.
bool TellSkipped(std::ostream& err, const std::string& command, std::size_t games,
                 const GameReadReport& report);

}  // namespace tally::cli
