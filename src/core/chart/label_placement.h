// Where a chart's labels go so that none lies over a dot or another label:
// each label moves from where it was wanted to the nearest free place.
#pragma once

#include <span>
#include <vector>

#include "core/chart/field_geometry.h"

namespace tally {

// The boxes of `wanted` moved, in order, to the nearest place inside `bounds`
// that meets no box of `obstacles` and no label placed before it. A label
// that finds no free place within reach stays where it was wanted.
std::vector<PictureRect> PlaceLabels(std::span<const PictureRect> wanted,
                                     std::span<const PictureRect> obstacles,
                                     const PictureRect& bounds);

bool Overlap(const PictureRect& a, const PictureRect& b);

}  // namespace tally
