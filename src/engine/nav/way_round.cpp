#include "engine/nav/way_round.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace bd::nav {
namespace {

// A corner stands this much further out than the clearance, so that the way to it and the way on
// from near it pass clear.
constexpr float kCornerMargin = 0.25f;
// A corner this near is the one that it has come round: the next one is on its way.
constexpr float kCornerPassed = 0.5f;
constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// A body's footprint grown by some margin, in its own frame: x along its length, y across.
struct Oblong {
  Vec2 centre;
  Vec2 along;
  Vec2 across;
  Vec2 half;

  Vec2 toLocal(Vec2 p) const { return {glm::dot(p - centre, along), glm::dot(p - centre, across)}; }
  Vec2 toWorld(Vec2 p) const { return centre + along * p.x + across * p.y; }
  bool holds(Vec2 p) const {
    const Vec2 local = toLocal(p);
    return std::abs(local.x) < half.x && std::abs(local.y) < half.y;
  }
};

Vec2 flat(Vec3 v) {
  return {v.x, v.z};
}

Oblong grown(const Footprint& body, float by) {
  const float length = glm::length(body.halfLength);
  const Vec2 along = length > 1e-6f ? body.halfLength / length : Vec2(1.0f, 0.0f);
  return {flat(body.base), along, {-along.y, along.x}, {length + by, body.halfWidth + by}};
}

// The fraction of the way from `a` to `b` at which it enters the oblong; empty when it misses.
std::optional<float> entry(const Oblong& box, Vec2 a, Vec2 b) {
  const Vec2 from = box.toLocal(a);
  const Vec2 way = box.toLocal(b) - from;
  float enter = 0.0f;
  float leave = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(way[axis]) < 1e-6f) {
      if (std::abs(from[axis]) > box.half[axis]) {
        return std::nullopt;
      }
      continue;
    }
    float t0 = (-box.half[axis] - from[axis]) / way[axis];
    float t1 = (box.half[axis] - from[axis]) / way[axis];
    if (t0 > t1) {
      std::swap(t0, t1);
    }
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
  }
  return enter < leave ? std::optional<float>(enter) : std::nullopt;
}

float distanceOutside(const Oblong& box, Vec2 local) {
  const Vec2 outside = glm::max(glm::abs(local) - box.half, Vec2(0.0f));
  return glm::length(outside);
}

float distanceFromWay(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 way = b - a;
  const float squared = glm::dot(way, way);
  const float t =
      squared > 1e-12f ? std::clamp(glm::dot(point - a, way) / squared, 0.0f, 1.0f) : 0.0f;
  return glm::distance(point, a + way * t);
}

// Whether the way from `a` to `b` passes nearer than `gap` to the body's own oblong: the oblong
// grown by the gap has sharp corners, which a way round the body's corner clips.
bool passesWithin(const Oblong& body, Vec2 a, Vec2 b, float gap) {
  Oblong grownBy = body;
  grownBy.half += Vec2(gap);
  if (!entry(grownBy, a, b)) {
    return false;
  }
  if (entry(body, a, b)) {
    return true;
  }
  float nearest =
      std::min(distanceOutside(body, body.toLocal(a)), distanceOutside(body, body.toLocal(b)));
  for (const Vec2 sign : kCorners) {
    nearest = std::min(nearest, distanceFromWay(body.toWorld(body.half * sign), a, b));
  }
  return nearest < gap;
}

// The corners to pass by: those seen from `a` without coming near the body, leaving out the one
// that it stands at, the shortest way to `b` first.
std::vector<Vec3> cornersToPass(const Oblong& body, float gap, const Oblong& outer, Vec3 from,
                                Vec2 b) {
  const Vec2 a = flat(from);
  std::vector<std::pair<float, Vec2>> ways;
  for (const Vec2 sign : kCorners) {
    const Vec2 corner = outer.toWorld(outer.half * sign);
    const float toCorner = glm::distance(a, corner);
    if (toCorner > kCornerPassed && !passesWithin(body, a, corner, gap)) {
      ways.emplace_back(toCorner + glm::distance(corner, b), corner);
    }
  }
  std::sort(ways.begin(), ways.end(),
            [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<Vec3> corners;
  for (const auto& way : ways) {
    corners.emplace_back(way.second.x, from.y, way.second.y);
  }
  return corners;
}

}  // namespace

std::vector<Vec3> waysRound(std::span<const Footprint> bodies, Vec3 from, Vec3 towards,
                            float clearance, float lookAhead, float height) {
  const Vec2 a = flat(from);
  const Vec2 b = flat(towards);
  const float length = glm::distance(a, b);
  const Footprint* first = nullptr;
  float firstAt = std::min(lookAhead, length);
  for (const Footprint& body : bodies) {
    const Oblong box = grown(body, clearance);
    // One that it stands close to already counts only while it heads towards it (away, it walks
    // off as it goes). One that its way ends under cannot be gone round: going round it would
    // never end. One above or below it is none of its business.
    if ((box.holds(a) && glm::dot(b - a, box.centre - a) <= 0.0f) || box.holds(b) ||
        body.base.y > from.y + height || body.base.y + body.height < from.y) {
      continue;
    }
    const std::optional<float> at = entry(box, a, b);
    if (at && *at * length <= firstAt && passesWithin(grown(body, 0.0f), a, b, clearance)) {
      firstAt = *at * length;
      first = &body;
    }
  }
  if (first == nullptr) {
    return {};
  }
  return cornersToPass(grown(*first, 0.0f), clearance, grown(*first, clearance + kCornerMargin),
                       from, b);
}

}  // namespace bd::nav
