#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace bd::game {

// The centre nearest `wanted` for a box of half size `half` that lies inside `centres` (the
// range its centre may take) and overlaps none of `taken`. Where no such centre exists, the
// wanted one is kept inside the range. A range narrower than the box is its own middle.
Vec2 nearestClearSpot(Vec2 wanted, Vec2 half, const ui::Rect& centres,
                      const std::vector<ui::Rect>& taken);

}  // namespace bd::game
