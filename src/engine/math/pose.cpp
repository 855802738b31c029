/*
 * Builds a pose's matrix; glm::scale multiplies on the right, so the scale reaches points first.
 */
#include "engine/math/pose.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bd::math {

glm::mat4 toMatrix(const Pose& p) {
  const glm::mat4 translation = glm::translate(glm::mat4(1.0f), p.position);
  return glm::scale(translation * glm::mat4_cast(p.rotation), p.scale);
}

}  // namespace bd::math
