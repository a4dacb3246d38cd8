// The rules of the game setup dialog over a plain form: what it shows when it
// opens, the team summaries, Select and Edit team, the refusals on OK and
// Start Game, and storing the typed values into the game's header.
//
// Teams chosen with Select team and edited with Edit team go into the game at
// once (Cancel keeps them); the header changes only when the values are stored.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/game.h"
#include "core/model/refusal.h"
#include "core/model/side.h"
#include "core/model/team.h"

namespace tally {

// The edits as the scorer left them.
struct GameSetupForm {
    std::string date;                      // "month/day/year"
    std::string time;                      // "hh:mm"
    std::string site;                      // the field
    std::array<std::string, 7> officials;  // referee, umpire, head linesman, line,
                                           // field, side and back judge
    std::string season;                    // "%d"
};

// The dialog's own copy of the header and which teams are chosen.
struct GameSetup {
    GameHeader header;
    bool homeSelected = false;
    bool visitorSelected = false;

    bool& Selected(Side side) { return IsHome(side) ? homeSelected : visitorSelected; }
    bool Selected(Side side) const { return IsHome(side) ? homeSelected : visitorSelected; }
};

// A new game's header dated `today`; for a game read from a file, its own
// header with both teams chosen.
GameSetup OpenGameSetup(const Game& game, const GameDate& today);
// The edits filled from the copy.
GameSetupForm FormOf(const GameHeader& header);

// "Name: ...\nCoach: ...\nAssistant: ...\n" for a chosen team, else empty.
std::string TeamSummary(const GameSetup& setup, const Game& game, Side side);

// Select team: the team read from the chosen file becomes the game's team on
// that side and its name the copy's team name.
void TakeSelectedTeam(GameSetup& setup, Game& game, Side side, Team team);

// Edit team on a side without a team.
std::optional<Refusal> RefuseEditTeam(const GameSetup& setup, Side side);

enum class SetupAccept { kOk, kStartGame };
// OK and Start Game need both teams; each says so in its own words.
std::optional<Refusal> RefuseAccept(const GameSetup& setup, SetupAccept how);

// Writes the typed values and both teams' names into
// the game's header and marks it as coming from the dialog. A date that does
// not read as a date keeps the copy's; a missing hour or minute keeps its own.
void StoreGameSetup(const GameSetup& setup, const GameSetupForm& form, Game& game);

// Where the calendar opens: the typed date, or `today` when it is not a date.
GameDate CalendarStartDate(std::string_view dateText, const GameDate& today);

}  // namespace tally
