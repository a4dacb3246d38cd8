// The compiled-in pictures of the scoring form: the two fields, the digits of
// the scoreboard, the possession football and the small ball.
#pragma once

#include <QPixmap>

#include "core/chart/field_geometry.h"

namespace tally::app {

// 363 x 169 outdoors, 203 x 169 for the 50-yard indoor field.
QPixmap FieldPicture(const FieldGeometry& geometry);
// 24 x 30; `digit` is 0..9.
QPixmap DigitPicture(int digit);
// 30 x 19, beside the side that has the ball.
QPixmap PossessionPicture();
// 14 x 10, stretched over the chart's ball marker.
QPixmap BallPicture();

}  // namespace tally::app
