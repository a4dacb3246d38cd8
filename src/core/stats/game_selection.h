// The list behind the game selection dialog: the chosen game files and the
// names of the teams that play in them, kept as Select Game, Select All and
// Remove Game keep them, and the checks of its OK button.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/model/file_result.h"
#include "core/model/refusal.h"
#include "core/stats/stat.h"

namespace tally {

// The message boxes the dialog shows instead of closing or adding a game.
inline const Refusal kNoGameSelected{"Must Select at least one Game to Analyze",
                                     "No Game Selected"};
inline const Refusal kNoTeamSelected{"Must Choose a Team to Analyze", "No Team Selected"};
inline const Refusal kTooManyGames{"No more than 1000 games can be analyzed at once",
                                   "Too Many Games"};

class GameSelection {
  public:
    // What one statistics run can take from the dialog.
    static constexpr std::size_t kMaxGames = 1000;

    enum class AddResult {
        kAdded,
        kAlreadyChosen,  // the same file is listed once
        kNotAGameFile,   // cannot be opened, or too short for a game header
        kFull,           // kMaxGames are chosen already
    };

    // Select Game: the file is named by its path and listed in full; only its
    // header is read.
    AddResult SelectGame(const std::string& path);
    // Select All: each path in turn, as Select Game would take it.
    std::vector<AddResult> SelectAll(std::span<const std::string> paths);
    // Remove Game: a team name goes with the game only when no game left has it.
    // False when there is no game at that index.
    bool RemoveGame(std::size_t index);

    std::span<const std::string> games() const { return paths_; }
    std::span<const std::string> teamNames() const { return teamNames_; }

    // OK: the reason the dialog must stay open, or nothing after the chosen
    // games and team have been handed to `stat`.
    std::optional<Refusal> Accept(std::string_view chosenTeam, Stat& stat) const;

  private:
    struct ChosenGame {
        std::string homeName;
        std::string visitorName;
    };
    bool AnyGamePlays(std::string_view team) const;
    void AddTeamName(const std::string& name);

    std::vector<std::string> paths_;
    // The same paths, for the check that a file is chosen once.
    std::unordered_set<std::string> pathSet_;
    // The team names of each chosen game, read once when it was chosen.
    std::vector<ChosenGame> chosen_;
    std::vector<std::string> teamNames_;
};

}  // namespace tally
