/*
 * Turns the grid lines and road widths of the plan into rectangles on the ground. Most of it rests
 * on roadHalfWidth: a street is its line widened by that much to either side, and a cell is what
 * is left between, so roads and blocks meet edge to edge.
 */
#include "scenes/city/city_plan.h"

namespace bd::scenes::city {

float roadHalfWidth(int line) {
  const bool ring = line == 0 || line == kCells;
  return (ring ? kRingWidth : kStreetWidth) * 0.5f;
}

namespace {

float lineAt(int line) {
  return kLines[static_cast<size_t>(line)];
}

}  // namespace

int firstCrossing(int street) {
  return street == kCells - 1 ? 1 : 0;
}

std::array<Area, 4> ringRoadSides() {
  const float h = kRingWidth * 0.5f;
  const float lo = kLines.front();
  const float hi = kLines.back();
  // The first and third sides take the corners and the other two stop short of them, so no ground
  // is covered twice: with h = 7, the first runs from 13 to 487 in x and the second from 27 to 473
  // in z.
  return {{{lo - h, lo - h, hi + h, lo + h},
           {hi - h, lo + h, hi + h, hi - h},
           {lo - h, hi - h, hi + h, hi + h},
           {lo - h, lo + h, lo + h, hi - h}}};
}

Area acrossStreetArea(int j) {
  const float half = roadHalfWidth(j);
  return {lineAt(0), lineAt(j) - half, lineAt(kCells), lineAt(j) + half};
}

Area alongStreetArea(int i) {
  const float half = roadHalfWidth(i);
  return {lineAt(i) - half, lineAt(firstCrossing(i)), lineAt(i) + half, lineAt(kCells - 1)};
}

std::vector<Area> streetAreas() {
  std::vector<Area> streets;
  for (int j = 1; j < kCells; ++j) {
    streets.push_back(acrossStreetArea(j));
  }
  for (int i = 1; i < kCells; ++i) {
    streets.push_back(alongStreetArea(i));
  }
  return streets;
}

Area cellArea(int i, int j) {
  const auto at = [](int line) { return kLines[static_cast<size_t>(line)]; };
  // Cell (0, 0) runs in x from 20 + 7 = 27, the ring road's edge, to 110 - 5 = 105, the street's.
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
  // Spans both cells and the line between them: x from 295 to 473, including the 10 metres a
  // street would take there.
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
