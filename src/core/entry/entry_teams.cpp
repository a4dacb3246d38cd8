#include "core/entry/entry_teams.h"

namespace tally {

Team& OffenseTeam(Scorebook& book) {
    return book.game().TeamOf(book.state.offense());
}

const Team& OffenseTeam(const Scorebook& book) {
    return book.game().TeamOf(book.state.offense());
}

Team& DefenseTeam(Scorebook& book) {
    return book.game().TeamOf(Other(book.state.offense()));
}

const Team& DefenseTeam(const Scorebook& book) {
    return book.game().TeamOf(Other(book.state.offense()));
}

TeamCaptions TeamNameCaptions(const Game& game) {
    return TeamCaptions{game.home.name.str(), game.visitor.name.str()};
}

}  // namespace tally
