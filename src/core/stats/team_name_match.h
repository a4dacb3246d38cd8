// A team named on the command line or in a search: the exact name, or the
// one team whose name matches it without regard to case (ASCII letters).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/stats/path_list.h"

namespace tally {

struct TeamNameMatch {
    enum class Status { kFound, kAmbiguous, kUnknown };
    Status status = Status::kUnknown;
    std::string team;                     // when found
    std::vector<std::string> candidates;  // when ambiguous: the names that match
};

TeamNameMatch MatchTeamName(std::span<const std::string> teams, std::string_view typed);

// The teams the games' headers name, in the order they first appear (a game
// without a name adds none). Only the headers are read; a file whose header
// cannot be read adds nothing and is listed in `unreadable` when it is given.
std::vector<std::string> TeamsNamedBy(PathSpan games,
                                      std::vector<std::string>* unreadable = nullptr);

}  // namespace tally
