// Rosters brought in from a spreadsheet's CSV or from one team of an XML game
// file: each row read into a player, the rows that cannot be read named with
// their line numbers, and what the scorer should know before the roster is
// replaced (duplicated numbers, positions the program does not have).
//
// CSV: a header row names the columns (number, name, or first and last name,
// and position, in any order and common spellings, case-insensitive); UTF-8 or
// Latin-1; comma or semicolon, whichever the header row uses. Positions map by
// the table in docs/roster-import.md (RosterPosition).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/player.h"
#include "core/model/roster.h"

namespace tally {

struct RosterRowProblem {
    std::size_t line = 0;  // in the file, from 1
    std::string reason;
};

struct RosterImport {
    std::string refusal;                       // the whole file refused; empty when read
    std::vector<Player> players;               // the rows read, in file order
    std::vector<RosterRowProblem> unreadable;  // rows that could not be read
    std::vector<std::string> notes;            // duplicated numbers, unknown positions
    std::string teamName;                      // an XML game file's team

    bool ok() const { return refusal.empty(); }
};

// The program's position for a roster's position text ("QB", "Wide Receiver",
// "OLB", "DE/LB": the first of several); none for a text it does not know.
std::optional<std::int32_t> RosterPosition(std::string_view text);

RosterImport ReadRosterCsv(std::string_view bytes);
// The players of one team of an XML game file (root `fbgame`): `team` is V or
// H, visitor or home, or the team's name, in any case; it may be empty when
// the file holds one team.
RosterImport ReadRosterFromGameXml(std::string_view bytes, std::string_view team);
// A file whose first character is '<' is read as an XML game file, any other
// as CSV. A file that cannot be read is refused with its reason.
RosterImport ReadRosterFile(const std::string& path, std::string_view team);

// The players, in order of uniform number, as the roster becomes.
Roster ImportedRoster(const RosterImport& imported);

// What the scorer is told: each unreadable row as "line N: why", then the notes.
std::vector<std::string> RosterImportReport(const RosterImport& imported);

// The question before the roster is replaced, or nothing when the import
// needs none (every row read and an empty roster replaced).
std::optional<std::string> RosterImportQuestion(const RosterImport& imported,
                                                std::int32_t playersNow);

}  // namespace tally
