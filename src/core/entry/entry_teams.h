// Which team is which in an entry dialog: the offense (the side with the ball,
// the kicking side for kicks), the defense, and the team names on its buttons.
#pragma once

#include <string>

#include "core/engine/scorebook.h"
#include "core/model/team.h"

namespace tally {

Team& OffenseTeam(Scorebook& book);
const Team& OffenseTeam(const Scorebook& book);
Team& DefenseTeam(Scorebook& book);
const Team& DefenseTeam(const Scorebook& book);

// The captions the "Home" and "Visitor" radio buttons and check boxes take.
struct TeamCaptions {
    std::string home;
    std::string visitor;

    friend bool operator==(const TeamCaptions&, const TeamCaptions&) = default;
};
TeamCaptions TeamNameCaptions(const Game& game);

}  // namespace tally
