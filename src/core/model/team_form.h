// The team dialog's rules: what its fields and starter lists show when it
// opens (and again after the roster changed), what OK stores into the team,
// and what every way of closing it does.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/model/starter_role.h"
#include "core/model/team.h"

namespace tally {

// What the team dialog holds: the three texts as typed and the roster line
// each starter list has chosen (none: the list shows no choice).
struct TeamForm {
    std::string name;
    std::string coach;
    std::string assistant;
    std::array<std::optional<std::size_t>, kStarterRoles.size()> starterLines;

    std::optional<std::size_t>& starterLine(StarterRole role) {
        return starterLines[static_cast<std::size_t>(role)];
    }
    const std::optional<std::size_t>& starterLine(StarterRole role) const {
        return starterLines[static_cast<std::size_t>(role)];
    }
    friend bool operator==(const TeamForm&, const TeamForm&) = default;
};

// The dialog as it opens: the team's texts, and in each starter list the last
// roster player named as that starter.
TeamForm OpenTeamForm(const Team& team);

// The starters the lists stand for: the chosen line's player, or the stored
// starter where a list has no choice. Refilling the lists after a roster edit
// chooses these names again, so an edit never undoes a starter just picked.
std::array<std::string, kStarterRoles.size()> ChosenStarterNames(const TeamForm& form,
                                                                 const Team& team);
// Each list's line for `names` in the team's present roster (the last player
// of that name).
void ChooseStarters(TeamForm& form, const Team& team,
                    const std::array<std::string, kStarterRoles.size()>& names);

// OK: the texts (cut to whole characters of the name field) and, for each list
// with a choice, the chosen player's name as that starter; a list without one
// leaves its starter unchanged.
void ApplyTeamForm(const TeamForm& form, Team& team);

// However the dialog closes, the team's first reserved word becomes 0.
void CloseTeamDialog(Team& team);

}  // namespace tally
