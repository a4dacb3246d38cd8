#include "core/stats/game_selection.h"

#include <algorithm>
#include <filesystem>

#include "core/model/game_file.h"
#include "core/model/game_header.h"

namespace tally {

namespace {

// The same file chosen through another spelling of its path is still one game.
std::string FullPath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

bool Holds(const std::vector<std::string>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

GameSelection::AddResult GameSelection::SelectGame(const std::string& path) {
    const std::string full = FullPath(path);
    if (pathSet_.contains(full)) {
        return AddResult::kAlreadyChosen;
    }
    if (paths_.size() >= kMaxGames) {
        return AddResult::kFull;
    }
    GameHeader header;
    if (!ReadGameHeader(full, header)) {
        return AddResult::kNotAGameFile;
    }
    paths_.push_back(full);
    pathSet_.insert(full);
    chosen_.push_back({header.homeName.str(), header.visitorName.str()});
    AddTeamName(chosen_.back().homeName);
    AddTeamName(chosen_.back().visitorName);
    return AddResult::kAdded;
}

std::vector<GameSelection::AddResult> GameSelection::SelectAll(std::span<const std::string> paths) {
    std::vector<AddResult> results;
    results.reserve(paths.size());
    for (const std::string& path : paths) {
        results.push_back(SelectGame(path));
    }
    return results;
}

bool GameSelection::RemoveGame(std::size_t index) {
    if (index >= paths_.size()) {
        return false;
    }
    const ChosenGame removed = chosen_[index];
    pathSet_.erase(paths_[index]);
    paths_.erase(paths_.begin() + static_cast<std::ptrdiff_t>(index));
    chosen_.erase(chosen_.begin() + static_cast<std::ptrdiff_t>(index));
    for (const std::string& name : {removed.homeName, removed.visitorName}) {
        if (!AnyGamePlays(name)) {
            std::erase(teamNames_, name);
        }
    }
    return true;
}

std::optional<Refusal> GameSelection::Accept(std::string_view chosenTeam, Stat& stat) const {
    if (paths_.empty()) {
        return kNoGameSelected;
    }
    if (chosenTeam.empty() || !Holds(teamNames_, chosenTeam)) {
        return kNoTeamSelected;
    }
    for (const std::string& path : paths_) {
        stat.gameFiles.push_back(path);
    }
    stat.teamName.Set(chosenTeam);
    return std::nullopt;
}

bool GameSelection::AnyGamePlays(std::string_view team) const {
    return std::any_of(chosen_.begin(), chosen_.end(), [&](const ChosenGame& g) {
        return g.homeName == team || g.visitorName == team;
    });
}

// Each name once; a game without a name adds none, since no team could be
// analysed under it.
void GameSelection::AddTeamName(const std::string& name) {
    if (!name.empty() && !Holds(teamNames_, name)) {
        teamNames_.push_back(name);
    }
}

}  // namespace tally
