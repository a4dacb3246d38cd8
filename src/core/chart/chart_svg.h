// The field chart as an SVG picture: a plain drawn field of the picture's size
// with the display list over it, for web pages and newspapers.
#pragma once

#include <string>

#include "core/chart/field_chart.h"

namespace tally {

std::string WriteChartSvg(const FieldChart& chart);

}  // namespace tally
