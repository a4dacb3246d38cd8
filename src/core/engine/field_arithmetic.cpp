// Field arithmetic.
#include "core/engine/field_arithmetic.h"

namespace tally {

namespace {

bool InOwnHalf(Side side, const YardLine& spot) {
    return spot.side == static_cast<std::uint8_t>(side);
}

Side OffenseOf(const Play& play) {
    return SideOf(play.HomeHasBall());
}

}  // namespace

int OwnGoalCoordinate(Side side, const YardLine& spot, const LeagueOptions& options) {
    if (InOwnHalf(side, spot))
        return spot.yard;
    return 2 * options.halfLength() - spot.yard;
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
    int e = InOwnHalf(offense, spot) ? spot.yard + yards : spot.yard - yards;
    if (e > half) {
        e = 2 * half - e;
        result.side =
            result.side == YardLine::kHomeHalf ? YardLine::kVisitorHalf : YardLine::kHomeHalf;
    }
    if (e < 0)
        e = 0;
    if (e > half)
        e = half;
    result.yard = e;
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
    const int y = play.spotBefore.yard;
    if (y == half)
        return half + depth + 7;
    if (InOwnHalf(OffenseOf(play), play.spotBefore))
        return 2 * half - y + depth + 7;
    return y + depth + 7;
}

}  // namespace tally
