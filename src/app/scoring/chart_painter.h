// Paints the core's field chart on a QPainter: the field picture stretched over
// a band of the form, then the display list and the ball marker over it, each
// picture pixel scaled by the band's size over the picture's.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <map>
#include <tuple>

#include "app/widgets/kept_picture.h"
#include "core/chart/field_chart.h"

namespace tally::app {

// The chart's pictures, each drawn once for the scale of the device it lands
// on and where within a device pixel it falls, then stamped one picture pixel
// to one device pixel on every later paint: each dot for its size and colour
// (stroking an ellipse's outline under a scale, as at 200 %, costs more than
// the rest of the form's paint), the field stretched over its band and the
// ball over its marker. Kept by whoever paints the chart again and again.
class ChartSprites {
  public:
    // Paints `dot` as drawEllipse would, where the painter's transform is a
    // scale and a move; otherwise it draws the ellipse itself.
    void StampDot(QPainter& painter, const ChartDot& dot);

    StretchedPicture field;
    StretchedPicture ball;

  private:
    using DotKey = std::tuple<double, ChartColour, double, double, double, double, bool>;
    std::map<DotKey, QImage> dots_;
};

// With `sprites`, the field, the dots and the ball are stamped from them;
// without, drawn one by one.
void PaintFieldChart(QPainter& painter, const QRectF& band, const FieldChart& chart,
                     ChartSprites* sprites = nullptr);

}  // namespace tally::app
