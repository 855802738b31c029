#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace bd::render {

enum class Shape { Box, Cylinder, Sphere, Capsule, Plane, Torus, Ramp };

struct Material {
  std::string name;
  Vec3 colour{1.0f};
};

// Draws its object as a simple shape of the object's size, scaled by its transform.
class MeshRenderer : public Component {
 public:
  Shape shape = Shape::Box;
  Vec3 size{1.0f};
  Material material;
};

}  // namespace bd::render
