#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace bd::render {

// Every shape fills the unit cube around the object's origin before it is scaled by `size` (so
// `size` is the shape's extent in metres), except the torus, whose tube is 0.2 deep along z.
//   Box       the cube.
//   Cylinder  round about y, caps at y = +-0.5.
//   Sphere    diameter 1.
//   Capsule   round about y, a cylinder of height 0.5 between two half domes 0.25 high.
//   Plane     the square y = 0, facing up (+y).
//   Torus     a ring around the z axis (one passes through it along z), outer diameter 1,
//             tube diameter 0.2.
//   Ramp      a wedge whose slope climbs along +z from the bottom at z = -0.5 to the top at
//             z = +0.5; the back (z = +0.5) is a wall.
enum class Shape { Box, Cylinder, Sphere, Capsule, Plane, Torus, Ramp };
inline constexpr int kShapeCount = 7;

struct Material {
  // Picks a small generated texture: "asphalt", "brick", "windows", "grass", "checker"; any
  // other name (or none) draws the plain colour.
  std::string name;
  Vec3 colour{1.0f};
  // Below 1 the shape is see-through: drawn after every solid shape and blended over them, only
  // its own nearest faces showing (a see-through shape hides another one behind it). 0 or less
  // draws nothing; a number that is not one draws it solid.
  float opacity = 1.0f;
};

// Shapes are drawn by the cameras whose layer mask (Camera::layers) holds their layer's bit.
inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// The bit of a layer; a layer outside 0..kLayerCount-1 has none, so no camera draws it.
constexpr uint32_t layerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? 1u << static_cast<unsigned>(layer) : 0u;
}

// Draws its object as a simple shape of the object's size, scaled by its transform.
class MeshRenderer : public Component {
 public:
  Shape shape = Shape::Box;
  Vec3 size{1.0f};
  Material material;
  int layer = 0;
  static void describe(TypeBuilder<MeshRenderer>& type);
};

}  // namespace bd::render
