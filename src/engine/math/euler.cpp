#include "engine/math/euler.h"

#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"

namespace bd::math {
namespace {

// cos of the pitch below which the view counts as straight up or down. Float quaternions built
// for exactly +-90 land around 1e-7; the largest error the snap adds is this, in radians.
constexpr double kGimbalCosine = 1e-5;

float editorDegrees(double radians) {
  // Wrapped after the cast: a double just under 360 can round to 360 as a float.
  return repeat(static_cast<float>(glm::degrees(radians)), 360.0f);
}

}  // namespace

Quat fromEuler(Vec3 degrees) {
  return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

Vec3 toEuler(const Quat& q) {
  // In double so near-vertical views still split heading and roll cleanly.
  const glm::dmat3 rotation = glm::mat3_cast(glm::normalize(glm::dquat(q)));
  const glm::dvec3 rightAxis = rotation[0];
  const glm::dvec3 upAxis = rotation[1];
  const glm::dvec3 forwardAxis = rotation[2];
  // Columns of Ry * Rx * Rz: forward = (cx sy, -sx, cx cy); right.y = sz cx; up.y = cz cx.
  const double cosPitch = std::hypot(forwardAxis.x, forwardAxis.z);
  if (cosPitch < kGimbalCosine) {
    // With z = 0 the right axis is (cos y, 0, -sin y).
    const double pitch = forwardAxis.y < 0.0 ? glm::half_pi<double>() : -glm::half_pi<double>();
    const double heading = std::atan2(-rightAxis.z, rightAxis.x);
    return {editorDegrees(pitch), editorDegrees(heading), 0.0f};
  }
  const double pitch = std::atan2(-forwardAxis.y, cosPitch);
  const double heading = std::atan2(forwardAxis.x, forwardAxis.z);
  const double roll = std::atan2(rightAxis.y, upAxis.y);
  return {editorDegrees(pitch), editorDegrees(heading), editorDegrees(roll)};
}

}  // namespace bd::math
