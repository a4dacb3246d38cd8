// Paints the core's field chart on a QPainter: the field picture stretched over
// a band of the form, then the display list and the ball marker over it, each
// picture pixel scaled by the band's size over the picture's.
#pragma once

#include <QRectF>

#include "core/chart/field_chart.h"

class QPainter;

namespace tally::app {

void PaintFieldChart(QPainter& painter, const QRectF& band, const FieldChart& chart);

}  // namespace tally::app
