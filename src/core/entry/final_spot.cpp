#include "core/entry/final_spot.h"

#include "core/engine/field_arithmetic.h"
#include "core/entry/number_text.h"

namespace tally {

void MoveToFinalSpot(GameState& state, const SpotForm& finalSpot, std::string_view yardsMade,
                     const LeagueOptions& options) {
    state.spot.side = finalSpot.side();
    if (auto yard = ReadYardLineText(finalSpot.yardLine, options.halfLength())) {
        state.spot.yard = *yard;
    } else if (!yardsMade.empty()) {
        state.spot = Advance(state.homeHasBall, state.spot, ReadDecimal(yardsMade), options);
    }
}

}  // namespace tally
