#include "core/engine/situation_line.h"

#include "core/model/format.h"
#include "core/model/vocabulary.h"

namespace tally {

namespace {

// "Ravens'" and "Otters'", but "Bay's": the possessive a fan writes.
std::string Possessive(std::string_view name) {
    std::string text(name);
    text += !text.empty() && (text.back() == 's' || text.back() == 'S') ? "'" : "'s";
    return text;
}

}  // namespace

std::string SituationLine(const Game& game, const GameState& state, const LeagueOptions& options) {
    const std::string_view home = game.header.homeName.view();
    const std::string_view visitor = game.header.visitorName.view();
    const std::string offense(state.homeHasBall ? home : visitor);
    const std::string_view half = state.spot.InHomeHalf() ? home : visitor;
    const int midfield = options.halfLength();
    const std::string spot = state.spot.yard == midfield
                                 ? Format("the %d", midfield)
                                 : Format("the %s %d", Possessive(half).c_str(), state.spot.yard);
    const std::string period = state.quarter < 4 ? std::string(PeriodName(state.quarter)) + " Q"
                                                 : std::string(PeriodName(state.quarter));
    // A try and a kick off have no down; with the line to gain at or past the
    // goal line the offence attacks, the down is "and goal".
    if (game.conversionPending != 0) {
        return Format("%s ball, try on %s, %s", offense.c_str(), spot.c_str(), period.c_str());
    }
    if (game.kickOffPending != 0) {
        return Format("%s to kick off from %s, %s", offense.c_str(), spot.c_str(), period.c_str());
    }
    const bool attackingItsGoal = state.spot.InHomeHalf() != state.homeHasBall;
    const std::string distance = attackingItsGoal && state.toGo >= state.spot.yard
                                     ? std::string("goal")
                                     : std::to_string(state.toGo);
    return Format("%s ball, %s and %s on %s, %s", offense.c_str(), PeriodName(state.down).data(),
                  distance.c_str(), spot.c_str(), period.c_str());
}

}  // namespace tally
