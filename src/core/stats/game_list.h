// The game files a report over many games reads, from what a user names: the
// names given, each folder among them as its .gam files in name order, then the
// names a list file holds (one a line; "-" is standard input), for a season too
// long for a command line. Both programs read their game lists through this.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "core/stats/path_list.h"

namespace tally {

struct GameList {
    PathList games;     // in order
    std::string error;  // "Can't read folder …: why"; the games are then empty
};

// Names that are all files, with no list, come back as they were given (so a
// list borrowed from a command line stays borrowed).
GameList ExpandGameList(PathList named, const std::optional<std::string>& listFile,
                        std::istream& standardInput);

}  // namespace tally
