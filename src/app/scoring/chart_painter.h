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

// The chart's dots, each drawn once for its size, colour, the scale of the
// device it lands on and where within a device pixel its centre falls, then
// stamped on every later paint: stroking an ellipse's outline under a scale
// (as at 200 %) costs more than the rest of the form's paint. Kept by whoever
// paints the chart again and again.
class DotSprites {
  public:
    // Paints `dot` as drawEllipse would, where the painter's transform is a
    // scale and a move; otherwise it draws the ellipse itself.
    void Stamp(QPainter& painter, const ChartDot& dot);

  private:
    using Key = std::tuple<double, ChartColour, double, double, double, double, double, bool>;
    std::map<Key, QImage> sprites_;
};

// With `sprites`, the dots are stamped from them; without, drawn one by one.
void PaintFieldChart(QPainter& painter, const QRectF& band, const FieldChart& chart,
                     DotSprites* sprites = nullptr);

}  // namespace tally::app
