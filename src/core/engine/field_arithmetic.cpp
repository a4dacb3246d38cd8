// Field arithmetic.
#include "core/engine/field_arithmetic.h"

#include <algorithm>

namespace tally {

namespace {

bool InOwnHalf(Side side, const YardLine& spot) {
    return spot.side == static_cast<std::uint8_t>(side);
}

Side OffenseOf(const Play& play) {
    return SideOf(play.HomeHasBall());
}

// A stored yard held to the field, so that a damaged file's spot cannot
// overflow the sums the figures make of it; a valid spot is unchanged.
int FieldYard(const YardLine& spot, const LeagueOptions& options) {
    return std::clamp(spot.yard, 0, options.halfLength());
}

}  // namespace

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

int NetGain(const Play& play, const LeagueOptions& options) {
    const Side offense = OffenseOf(play);
    return OwnGoalCoordinate(offense, play.spotAfter, options) -
           OwnGoalCoordinate(offense, play.spotBefore, options);
}

int KickDistance(const Play& play, const LeagueOptions& options) {
    const Side offense = OffenseOf(play);
    return OwnGoalCoordinate(offense, play.kickSpot, options) -
           OwnGoalCoordinate(offense, play.spotBefore, options);
}

int ReturnYards(const Play& play, const LeagueOptions& options) {
    const Side receiver = Other(OffenseOf(play));
    return OwnGoalCoordinate(receiver, play.spotAfter, options) -
           OwnGoalCoordinate(receiver, play.kickSpot, options);
}

int FieldGoalDistance(const Play& play, const LeagueOptions& options) {
    const int half = options.halfLength();
    const int depth = options.indoorField ? 8 : 10;
    const int y = FieldYard(play.spotBefore, options);
    if (y == half)
        return half + depth + 7;
    if (InOwnHalf(OffenseOf(play), play.spotBefore))
        return 2 * half - y + depth + 7;
    return y + depth + 7;
}

}  // namespace tally
