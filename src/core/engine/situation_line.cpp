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
    const std::string_view offense = state.homeHasBall ? home : visitor;
    const std::string_view half = state.spot.InHomeHalf() ? home : visitor;
    const int midfield = options.halfLength();
    const std::string spot = state.spot.yard == midfield
                                 ? Format("the %d", midfield)
                                 : Format("the %s %d", Possessive(half).c_str(), state.spot.yard);
    const std::string period = state.quarter < 4 ? std::string(PeriodName(state.quarter)) + " Q"
                                                 : std::string(PeriodName(state.quarter));
    return Format("%.*s ball, %s and %d on %s, %s", static_cast<int>(offense.size()),
                  offense.data(), PeriodName(state.down).data(), state.toGo, spot.c_str(),
                  period.c_str());
}

}  // namespace tally
