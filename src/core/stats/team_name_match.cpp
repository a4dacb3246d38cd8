#include "core/stats/team_name_match.h"

#include <algorithm>
#include <unordered_set>

#include "core/model/game_file.h"

namespace tally {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

TeamNameMatch MatchTeamName(std::span<const std::string> teams, std::string_view typed) {
    TeamNameMatch match;
    if (std::find(teams.begin(), teams.end(), typed) != teams.end()) {
        match.status = TeamNameMatch::Status::kFound;
        match.team = std::string(typed);
        return match;
    }
    for (const std::string& team : teams) {
        if (SameIgnoringCase(team, typed)) {
            match.candidates.push_back(team);
        }
    }
    if (match.candidates.size() == 1) {
        match.status = TeamNameMatch::Status::kFound;
        match.team = match.candidates.front();
        match.candidates.clear();
    } else if (match.candidates.size() > 1) {
        match.status = TeamNameMatch::Status::kAmbiguous;
    }
    return match;
}

std::vector<std::string> TeamsNamedBy(PathSpan games, std::vector<std::string>* unreadable) {
    std::vector<std::string> teams;
    std::unordered_set<std::string> seen;
    std::string path;
    for (std::size_t i = 0; i < games.size(); ++i) {
        path.assign(games[i]);
        GameHeader header;
        if (!ReadGameHeader(path, header)) {
            if (unreadable != nullptr) {
                unreadable->push_back(path);
            }
            continue;
        }
        for (const NameText* name : {&header.homeName, &header.visitorName}) {
            if (!name->empty() && seen.insert(name->str()).second) {
                teams.push_back(name->str());
            }
        }
    }
    return teams;
}

}  // namespace tally
