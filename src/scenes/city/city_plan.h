#pragma once

#include <array>
#include <vector>

#include "engine/math/types.h"

// The measurements the city is laid out by. Streets run along fixed lines in x and in z; the
// first and last line of each are the ring road. The cells between the lines hold the blocks
// and the districts.
namespace bd::scenes::city {

inline constexpr float kCitySize = 500.0f;
inline constexpr std::array<float, 6> kLines = {20.0f, 110.0f, 200.0f, 290.0f, 380.0f, 480.0f};
inline constexpr int kCells = static_cast<int>(kLines.size()) - 1;
inline constexpr float kRingWidth = 14.0f;
inline constexpr float kStreetWidth = 10.0f;
inline constexpr float kLaneOffset = 2.5f;  // from a street's centre line to a lane's
inline constexpr float kPavementWidth = 3.0f;
// Low enough that walkers step up and cars roll over it.
inline constexpr float kKerbHeight = 0.12f;
// How far over the kerb a car that runs wide may go before it meets anything solid: the street
// lights stand beyond it, at the back of the pavement.
inline constexpr float kKerbClearance = 2.0f;
inline constexpr float kStreetLightSetback = kPavementWidth - 0.4f;  // from the kerb
// The racers' line round the ring: this far across the road from its centre line towards the
// city, a car's half width and a little in from the inner edge.
inline constexpr float kRacingLine = 4.5f;
inline constexpr float kRaisedHeight = 6.0f;
// How high over the ground the player's car is put at a start place: a car's centre of mass, its
// origin, stands at most 0.9 m up on its wheels, so any car drops a little and settles instead of
// being put into the ground and thrown out of it.
inline constexpr float kCarDrop = 1.0f;
// Vertical streets end here; the airfield lies beyond.
inline constexpr float kAirfieldStreet = 380.0f;

// A rectangle on the ground, x0 < x1 and z0 < z1.
struct Area {
  float x0 = 0.0f, z0 = 0.0f, x1 = 0.0f, z1 = 0.0f;

  float width() const { return x1 - x0; }
  float depth() const { return z1 - z0; }
  Vec3 centre(float y = 0.0f) const { return {(x0 + x1) * 0.5f, y, (z0 + z1) * 0.5f}; }
  Area inset(float by) const { return {x0 + by, z0 + by, x1 - by, z1 - by}; }
  bool contains(float x, float z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
};

// Walled round: the city out to past its ring road and the parkour course on the grass
// south-west of it. The ground runs on beyond, to its edge.
inline constexpr Area kPlayableArea{-230.0f, -230.0f, 530.0f, 530.0f};

enum class CellUse { Blocks, Square, Park, RaisedArea, Airfield };

float roadHalfWidth(int line);
// The asphalt: the ring road's four sides, and the streets inside it: those along x on lines 1 to
// kCells - 1 in z, then those along z. A street along z starts at the line firstCrossing gives
// (the one the raised area stands across starts north of it) and ends at the airfield.
std::array<Area, 4> ringRoadSides();
int firstCrossing(int street);
Area acrossStreetArea(int j);
Area alongStreetArea(int i);
std::vector<Area> streetAreas();
// Cell (i, j) lies between lines i and i + 1 in x and j and j + 1 in z, up to the road edges.
Area cellArea(int i, int j);
CellUse cellUse(int i, int j);
// The districts that take more than one cell, up to the road edges round them.
Area raisedArea();
Area airfieldArea();

// The raised area is a plateau inset from its pavement; two ramps climb into it from the
// street on its north side, each in a cut of the plateau's own footprint.
Area plateauArea();
inline constexpr float kRampLength = 30.0f;
inline constexpr float kRampWidth = 12.0f;
inline constexpr std::array<float, 2> kRampCentresX = {324.0f, 444.0f};

}  // namespace bd::scenes::city
