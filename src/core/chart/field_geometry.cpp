#include "core/chart/field_geometry.h"

namespace tally {

namespace {

constexpr FieldGeometry kOutdoor{363, 169, 50, 32, 3,  {4, 70, 27, 25}, {334, 70, 27, 25},
                                 14,  8,   7,  12, 180};
constexpr FieldGeometry kIndoor{203, 169, 25, 28, 3, {4, 70, 22, 27}, {180, 70, 22, 27},
                                5,   3,   4,  8,  98};

constexpr int kGoalLineDepth = -2;  // yards, drawn into the end zone

}  // namespace

const FieldGeometry& GeometryOf(const LeagueOptions& options) {
    return options.indoorField ? kIndoor : kOutdoor;
}

double SpotX(const YardLine& spot, const LeagueOptions& options) {
    const FieldGeometry& g = GeometryOf(options);
    const int yard = spot.yard == 0 ? kGoalLineDepth : spot.yard;
    if (spot.InHomeHalf()) {
        return g.homeGoalX + g.pixelsPerYard * yard;
    }
    return g.homeGoalX + 2 * g.pixelsPerYard * g.halfLength - g.pixelsPerYard * yard;
}

}  // namespace tally
