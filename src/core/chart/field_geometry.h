// Where things sit on the two field pictures (100-yard and 50-yard indoor), in
// picture pixels, and the picture x of a ball spot.
#pragma once

#include "core/model/league_options.h"
#include "core/model/yard_line.h"

namespace tally {

struct PictureRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

struct FieldGeometry {
    int width;
    int height;
    int halfLength;  // yards from a goal line to midfield
    int homeGoalX;   // the home goal is on the left
    int pixelsPerYard;
    PictureRect homeLogo;
    PictureRect visitorLogo;
    double ballWidth;  // the small ball marking where the last play ended
    double ballHeight;
    double ballOffset;  // its left edge lies this far left of the spot
    // The possession football's x in dialog units of the scoring form (scaled
    // like the field band), beside the home or the visiting side.
    int possessionHomeX;
    int possessionVisitorX;
};

const FieldGeometry& GeometryOf(const LeagueOptions& options);

// The picture x of a spot. A spot on a goal line is drawn two yards deep in
// the end zone.
double SpotX(const YardLine& spot, const LeagueOptions& options);

}  // namespace tally
