// Paints the core's field chart on a QPainter: the field picture stretched over
// a band of the form, then the display list and the ball marker over it, each
// picture pixel scaled by the band's size over the picture's.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <map>
#include <tuple>

#include "core/chart/field_chart.h"

namespace tally::app {

// The chart's pictures, each drawn once for the scale of the device it lands
// on and where within a device pixel it falls, then stamped one picture pixel
// to one device pixel on every later paint: each dot for its size and colour
// (stroking an ellipse's outline under a scale, as at 200 %, costs more than
// the rest of the form's paint), and the field stretched over its band (a
// stretched copy costs several times a straight one). Kept by whoever paints
// the chart again and again.
class ChartSprites {
  public:
    // Paints `dot` as drawEllipse would, where the painter's transform is a
    // scale and a move; otherwise it draws the ellipse itself.
    void StampDot(QPainter& painter, const ChartDot& dot);
    // Paints the field picture of `geometry` stretched over `band` as
    // drawPixmap would, on the same terms.
    void StampField(QPainter& painter, const QRectF& band, const FieldGeometry& geometry);

  private:
    using DotKey = std::tuple<double, ChartColour, double, double, double, double, bool>;
    std::map<DotKey, QImage> dots_;
    // The stretched field: the band's place on the device less whole pixels,
    // the field drawn, whether smoothly; and the pixels it covers from there.
    using FieldKey = std::tuple<double, double, double, double, const FieldGeometry*, bool>;
    FieldKey fieldKey_{};
    QImage field_;
    QPoint fieldAt_;
};

// With `sprites`, the field and the dots are stamped from them; without, drawn
// one by one.
void PaintFieldChart(QPainter& painter, const QRectF& band, const FieldChart& chart,
                     ChartSprites* sprites = nullptr);

}  // namespace tally::app
