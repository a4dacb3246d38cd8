#include "app/scoring/field_artwork.h"

#include <QString>
#include <algorithm>

namespace tally::app {

namespace {
constexpr int kOutdoorWidth = 363;
}

QPixmap FieldPicture(const FieldGeometry& geometry) {
    return QPixmap(geometry.width == kOutdoorWidth ? ":/art/field.png" : ":/art/field-indoor.png");
}

QPixmap DigitPicture(int digit) {
    return QPixmap(QString(":/art/digit%1.png").arg(std::clamp(digit, 0, 9)));
}

QPixmap PossessionPicture() {
    return QPixmap(":/art/possession.png");
}

QPixmap BallPicture() {
    return QPixmap(":/art/ball.png");
}

}  // namespace tally::app
