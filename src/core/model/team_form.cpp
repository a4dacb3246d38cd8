#include "core/model/team_form.h"

#include "core/model/roster_rules.h"

namespace tally {
namespace {

// The chosen line's player, when the line is inside the roster.
const Player* ChosenPlayer(const std::optional<std::size_t>& line, const Team& team) {
    return line && *line < team.players().size() ? &team.players()[*line] : nullptr;
}

}  // namespace

TeamForm OpenTeamForm(const Team& team) {
    TeamForm form;
    form.name = team.name.str();
    form.coach = team.coach.str();
    form.assistant = team.assistant.str();
    std::array<std::string, kStarterRoles.size()> stored;
    for (StarterRole role : kStarterRoles) {
        stored[static_cast<std::size_t>(role)] = StarterName(team, role).str();
    }
    ChooseStarters(form, team, stored);
    return form;
}

std::array<std::string, kStarterRoles.size()> ChosenStarterNames(const TeamForm& form,
                                                                 const Team& team) {
    std::array<std::string, kStarterRoles.size()> names;
    for (StarterRole role : kStarterRoles) {
        const Player* chosen = ChosenPlayer(form.starterLine(role), team);
        names[static_cast<std::size_t>(role)] =
            chosen ? chosen->name.str() : StarterName(team, role).str();
    }
    return names;
}

void ChooseStarters(TeamForm& form, const Team& team,
                    const std::array<std::string, kStarterRoles.size()>& names) {
    for (StarterRole role : kStarterRoles) {
        form.starterLine(role) = FindLastPlayerNamed(team, names[static_cast<std::size_t>(role)]);
    }
}

void ApplyTeamForm(const TeamForm& form, Team& team) {
    team.name.Set(form.name);
    team.coach.Set(form.coach);
    team.assistant.Set(form.assistant);
    for (StarterRole role : kStarterRoles) {
        if (const Player* chosen = ChosenPlayer(form.starterLine(role), team)) {
            StarterName(team, role) = chosen->name;
        }
    }
}

void CloseTeamDialog(Team& team) {
    team.reserved1 = 0;
}

}  // namespace tally
