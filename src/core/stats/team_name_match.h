// A team named on the command line or in a search: the exact name, or the
// one team whose name matches it without regard to case (ASCII letters).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

struct TeamNameMatch {
    enum class Status { kFound, kAmbiguous, kUnknown };
    Status status = Status::kUnknown;
    std::string team;                     // when found
    std::vector<std::string> candidates;  // when ambiguous: the names that match
};

TeamNameMatch MatchTeamName(std::span<const std::string> teams, std::string_view typed);

}  // namespace tally
