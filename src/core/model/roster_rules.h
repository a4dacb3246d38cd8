// The rules behind the team, roster, add player and modify player dialogs: list
// line texts, uniform number entry, the starter preselection, adding, updating
// and renaming players.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/game.h"
#include "core/model/player.h"
#include "core/model/roster.h"
#include "core/model/side.h"

namespace tally {

// Names typed into the roster dialog keep at most this many characters.
inline constexpr std::size_t kRosterNameLength = 20;
// A name shorter than this is ignored by Add Player.
inline constexpr std::size_t kRosterNameMinLength = 2;

// The position a roster list shows: the offensive one, or the defensive one for
// a player who has no offensive position.
std::int32_t ShownPosition(const Player& player);

// Team dialog starter lists: "%2d, %s, %s" or "00 %s, %s" (no comma after 00).
std::string TeamListLine(const Player& player);
// Roster dialog lists: "%2d, %s, %s" or "00, %s, %s" with the given position's abbreviation.
std::string RosterLine(const Player& player, std::int32_t position);

// The three lists of the roster dialog, in roster order. Each starter line also
// names the roster index of its player, so a chosen starter finds its player.
struct RosterLists {
    std::vector<std::string> roster;     // every player, shown position
    std::vector<std::string> offensive;  // status 1 or 3, offensive abbreviation
    std::vector<std::string> defensive;  // status 2 or 3, defensive abbreviation
    std::vector<std::size_t> offensiveIndex;
    std::vector<std::size_t> defensiveIndex;
};
RosterLists ListRoster(const Roster& roster);

// The line of a starter list that belongs to roster index `index`, if any.
std::optional<std::size_t> StarterLineOf(std::span<const std::size_t> lineIndexes,
                                         std::size_t index);

// The number drop-down list: "00", then "0" to "99".
std::vector<std::string> UniformNumberListLines();
// The line of that list showing `number`: 0 for 00, else number + 1; none when
// the number is outside the list.
std::optional<std::size_t> UniformNumberListLine(std::int32_t number);
// Reads the number edit beside its list: empty text takes the list's line
// (nullopt when none is chosen), "00" is 00, other text is read as a decimal
// integer. The result is always a valid uniform number, -1 (00) to 99.
std::int32_t ReadUniformNumber(std::string_view editText, std::optional<std::size_t> listLine);

// The last roster player named exactly `name`, the one the team dialog preselects.
std::optional<std::size_t> FindLastPlayerNamed(const Roster& roster, std::string_view name);
bool HasPlayerNamed(const Roster& roster, std::string_view name);

// What the roster dialog's fields hold. A list or radio group without a choice is nullopt.
struct RosterPlayerForm {
    std::string name{};
    std::optional<std::int32_t> offensivePosition{};
    std::optional<std::int32_t> defensivePosition{};
    std::string numberText{};
    std::optional<std::size_t> numberLine{};
    std::optional<std::int32_t> starterStatus{};
};

// The entry the fields describe. A name still showing `current`'s stored name
// unchanged keeps it whole, so looking at a long-named player never shortens him.
Player PlayerFromForm(const RosterPlayerForm& form, const Player* current = nullptr);

enum class AddPlayerResult { kAdded, kNameTooShort, kDuplicateName };
// Appends the player the fields describe unless his name is too short or already
// on the roster (exact comparison).
AddPlayerResult AddRosterPlayer(Roster& roster, const RosterPlayerForm& form);
// The title of the warning that a uniform number names two players or more.
std::string DuplicatedNumberTitle(std::int32_t number);

// The warning of a duplicate name.
inline constexpr const char* kAlreadyOnRoster = "Already a Player on Roster with that Name";
inline constexpr const char* kDuplicatePlayer = "Duplicate Player";

// The refusal of the add and modify player dialogs' OK (a warning).
inline constexpr const char* kNoNameEntered = "No Name Entered for player";
inline constexpr const char* kPleaseEnterName = "Please Enter Name";

// The add player dialog, on the current game: keeps at most 19 characters of
// the name and needs at least one.
inline constexpr std::size_t kGamePlayerNameLength = 19;
enum class AddGamePlayerResult { kAdded, kNoName };
// Appends a non-starter with the offensive position and number the fields give
// to that team of the game, then sorts its roster by number.
AddGamePlayerResult AddGamePlayer(Game& game, Side team, std::string_view name,
                                  std::int32_t offensivePosition, std::int32_t number);

// The modify player dialog moving on to another player or team: keeps a changed
// name and number (never an empty name, which would unname the player in every
// play). True when the player changed.
bool StoreNameAndNumber(Player& player, std::string_view name, std::int32_t number);

// What the modify player dialog's fields hold for the player shown.
struct ModifyPlayerFields {
    std::string name;
    std::int32_t number = Player::kDoubleZero;
    std::optional<std::int32_t> position;  // none chosen: 0
};
enum class ModifyPlayerResult { kApplied, kNoName };
// OK of the modify player dialog, which edits copies of both teams. With a
// player shown (`shown` in the copy of `shownTeam`), an empty name is refused
// before anything is stored: the dialog stays open and the player keeps his
// name. Otherwise his name and number are kept as when moving on and his
// offensive position becomes the one chosen; then both copies are carried into
// the game (ApplyPlayerChanges).
ModifyPlayerResult ModifyPlayerOk(Game& game, Team& home, Team& visitor, Side shownTeam,
                                  std::optional<std::size_t> shown,
                                  const ModifyPlayerFields& fields);

// Carries the modify player dialog's edited copy of one team into the game:
// each changed player (name, number or offensive position) takes his new
// values in the roster, and every play slot that held him becomes his new entry.
// All renames are worked out from the roster as it was, so two players who swap
// names stay two players; empty slots are never touched. The roster is then
// sorted by number.
void ApplyPlayerChanges(Game& game, Side team, const Roster& edited);

}  // namespace tally
