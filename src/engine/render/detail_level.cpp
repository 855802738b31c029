#include "engine/render/detail_level.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace bd::render {

namespace {

// The shapes' circles and dome arcs as fractions of the unit cube (mesh_renderer.h).
constexpr float kHalf = 0.5f;
constexpr float kCapsuleDomeHeight = 0.25f;

}  // namespace

float roundRadiusOf(Shape shape, const glm::mat4& model) {
  const float x = glm::length(Vec3(model[0]));
  const float y = glm::length(Vec3(model[1]));
  const float z = glm::length(Vec3(model[2]));
  switch (shape) {
    case Shape::Cylinder:
      return kHalf * std::max(x, z);
    case Shape::Sphere:
      return kHalf * std::max({x, y, z});
    case Shape::Capsule:
      return std::max(kHalf * std::max(x, z), kCapsuleDomeHeight * y);
    case Shape::Torus:  // its outer edge: the tube's own circles are smaller
      return kHalf * std::max({x, y, z});
    default:
      return 0.0f;
  }
}

DetailPicker::DetailPicker(Vec3 eye, float pixelsPerMetre)
    : eye_(eye), picks_(pixelsPerMetre > 0.0f && std::isfinite(pixelsPerMetre)) {
  for (int s = 0; s < kShapeCount; ++s) {
    for (int level = 0; level < kDetailLevels; ++level) {
      const float sag = 1.0f - std::cos(0.5f * widestStep(static_cast<Shape>(s), level));
      reach_[static_cast<size_t>(s)][static_cast<size_t>(level)] =
          sag * pixelsPerMetre / kOutlinePixels;
    }
  }
}

int DetailPicker::levelOf(Shape shape, float roundRadius, const BoundingSphere& bounds) const {
  if (!picks_ || !hasDetailLevels(shape)) {
    return 0;
  }
  // The nearest the shape comes to the eye; a NaN fails every test below and keeps the finest.
  const float distance = glm::length(bounds.centre - eye_) - bounds.radius;
  const auto& reach = reach_[static_cast<size_t>(shape)];
  for (int level = kDetailLevels - 1; level > 0; --level) {
    if (roundRadius * reach[static_cast<size_t>(level)] <= distance) {
      return level;
    }
  }
  return 0;
}

}  // namespace bd::render
