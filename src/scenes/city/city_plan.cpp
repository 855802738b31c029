/*
 * Turns the lines of kLines into cells and districts. The district rectangles are put together
 * from cellArea's corners, so a change to the lines or road widths moves them too.
 */
#include "scenes/city/city_plan.h"

namespace bd::scenes::city {

float roadHalfWidth(int line) {
  const bool ring = line == 0 || line == kCells;
  return (ring ? kRingWidth : kStreetWidth) * 0.5f;
}

Area cellArea(int i, int j) {
  // Indices run from 0 to kCells - 1, as line i + 1 is read as well. Cell (0, 0) spans 27 to 105
  // both ways: 20 + 7 beside the ring, 110 - 5 beside a street.
  const auto at = [](int line) { return kLines[static_cast<size_t>(line)]; };
  return {at(i) + roadHalfWidth(i), at(j) + roadHalfWidth(j), at(i + 1) - roadHalfWidth(i + 1),
          at(j + 1) - roadHalfWidth(j + 1)};
}

CellUse cellUse(int i, int j) {
  if (j == kCells - 1) {
    return CellUse::Airfield;
  }
  if (i == 2 && j == 2) {
    return CellUse::Square;
  }
  if (i == 2 && j == 3) {
    return CellUse::Park;
  }
  if (j == 0 && (i == 3 || i == 4)) {
    return CellUse::RaisedArea;
  }
  return CellUse::Blocks;
}

Area raisedArea() {
  // Takes in the strip between the two cells, where a street would otherwise run.
  return {cellArea(3, 0).x0, cellArea(3, 0).z0, cellArea(4, 0).x1, cellArea(4, 0).z1};
}

Area airfieldArea() {
  return {cellArea(0, kCells - 1).x0, cellArea(0, kCells - 1).z0,
          cellArea(kCells - 1, kCells - 1).x1, cellArea(0, kCells - 1).z1};
}

Area plateauArea() {
  return raisedArea().inset(kPavementWidth);
}

}  // namespace bd::scenes::city
