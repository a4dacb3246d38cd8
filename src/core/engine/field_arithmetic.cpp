// Field arithmetic.
#include "core/engine/field_arithmetic.h"

#include <algorithm>

namespace tally {

namespace {

bool InOwnHalf(Side side, const YardLine& spot) {
    return spot.side == static_cast<std::uint8_t>(side);
}

}  // namespace

int FieldYard(const YardLine& spot, const LeagueOptions& options) {
    return std::clamp(spot.yard, 0, options.halfLength());
}

int OwnGoalCoordinate(Side side, const YardLine& spot, const LeagueOptions& options) {
    const int yard = FieldYard(spot, options);
    if (InOwnHalf(side, spot))
        return yard;
    return 2 * options.halfLength() - yard;
}

int YardsToGoal(Side offense, const YardLine& spot, const LeagueOptions& options) {
    return 2 * options.halfLength() - OwnGoalCoordinate(offense, spot, options);
}

int FirstDownDistance(Side offense, const YardLine& spot, const LeagueOptions& options) {
    constexpr int kDistance = 10;
    const int toGoal = YardsToGoal(offense, spot, options);
    return toGoal > 0 && toGoal < kDistance ? toGoal : kDistance;
}

void StartFirstDown(GameState& state, const LeagueOptions& options) {
    state.down = 0;
    state.toGo = FirstDownDistance(state.offense(), state.spot, options);
}

YardLine Advance(bool offenseIsHome, const YardLine& spot, int yards,
                 const LeagueOptions& options) {
    const int half = options.halfLength();
    const Side offense = SideOf(offenseIsHome);
    YardLine result = spot;
    const std::int64_t from = FieldYard(spot, options);
    std::int64_t e = InOwnHalf(offense, spot) ? from + yards : from - yards;
    if (e > half) {
        e = 2 * half - e;
        result.side =
            result.side == YardLine::kHomeHalf ? YardLine::kVisitorHalf : YardLine::kHomeHalf;
    }
    if (e < 0)
        e = 0;
    if (e > half)
        e = half;
    result.yard = static_cast<int>(e);
    return result;
}

}  // namespace tally
