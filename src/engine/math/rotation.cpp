#include "engine/math/rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"

namespace bd::math {
namespace {

constexpr float kShortestAxisSquared = 1e-12f;
// sin of the angle between up and forward below which up no longer fixes the roll.
constexpr float kParallelSine = 1e-6f;

}  // namespace

Quat angleAxis(float degrees, Vec3 axis) {
  if (!(glm::dot(axis, axis) > kShortestAxisSquared)) {
    return glm::identity<Quat>();
  }
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Vec3 forward(const Quat& q) {
  return q * kForward;
}
Vec3 right(const Quat& q) {
  return q * kRight;
}
Vec3 up(const Quat& q) {
  return q * kUp;
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  const float forwardLength = glm::length(forward);
  if (!(forwardLength > 0.0f)) {
    return glm::identity<Quat>();
  }
  const Vec3 lookForward = forward / forwardLength;
  const Vec3 unnormalizedRight = glm::cross(up, lookForward);
  const float rightLength = glm::length(unnormalizedRight);
  if (!(rightLength > kParallelSine * glm::length(up))) {
    return Quat(kForward, lookForward);
  }
  const Vec3 lookRight = unnormalizedRight / rightLength;
  const Vec3 lookUp = glm::cross(lookForward, lookRight);
  return glm::normalize(glm::quat_cast(glm::mat3(lookRight, lookUp, lookForward)));
}

Quat slerp(const Quat& a, const Quat& b, float t) {
  return glm::slerp(a, b, clamp01(t));
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float step = std::max(maxDegrees, 0.0f);
  const float angle = angleBetween(from, to);
  if (angle <= step) {
    return to;
  }
  return slerp(from, to, step / angle);
}

float angleBetween(const Quat& a, const Quat& b) {
  // atan2 keeps small angles exact where acos of a dot product near 1 rounds them to zero; it
  // also ignores the length of a and b, and |w| picks the shorter way round.
  const Quat difference = glm::conjugate(a) * b;
  const float sinHalf = glm::length(Vec3(difference.x, difference.y, difference.z));
  return glm::degrees(2.0f * std::atan2(sinHalf, std::abs(difference.w)));
}

}  // namespace bd::math
