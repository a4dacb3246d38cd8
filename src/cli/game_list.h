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

#include "command.h"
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
    // Once TakeGameNames has added the names taken out of the command line.
    bool given() const { return !named.empty() || filesFrom.has_value(); }
};

// Declares the GAME.gam... arguments, --files-from and --jobs on `app`.
void AddGameListArguments(CLI::App& app, GameListArguments& arguments, const std::string& help);
// Whether `app` was given them: its game names may be taken out of the
// command line before the parse (game_names.h).
bool TakesGameList(const CLI::App& app);
// Adds the names taken out of the command line to those CLI11 read, once.
void TakeGameNames(GameListArguments& arguments, CommandContext& ctx);

// The files, in order, moved out of `arguments` (and ctx's names); nothing
// after one line on ctx.err ("COMMAND: Can't read ...") when a folder or the
// list cannot be read.
std::optional<PathList> GameListOf(GameListArguments& arguments, CommandContext& ctx,
                                   std::istream& in, const std::string& command);
// The same for a command that needs a game: nothing, after "COMMAND: the
// folders and lists given name no game file", when they name none.
std::optional<PathList> SomeGamesOf(GameListArguments& arguments, CommandContext& ctx,
                                    std::istream& in, const std::string& command);

// Names on `err` each file the statistics skipped ("COMMAND: skipped PATH:
// reason"); false, after saying so, when none of the `games` could be read.
bool TellSkipped(std::ostream& err, const std::string& command, std::size_t games,
                 const GameReadReport& report);

}  // namespace tally::cli
