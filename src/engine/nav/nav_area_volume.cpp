/*
 * Turns the box volumes of a scene into world-space footprints that the mesh build uses to mark
 * areas. worldBox moves the eight corners into world space, keeps their height range and hands
 * their ground positions to outlineOf, which wraps them in a convex outline; values that cannot
 * mark anything give a warning and no box. Loading or destroying a volume only asks NavWorld for a
 * rebuild.
 */
#include "engine/nav/nav_area_volume.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/nav/nav_world.h"

namespace bd::nav {
namespace {

// Above zero for a left turn at the middle point, zero when the three are in line: (0,0), (1,0),
// (1,1) gives 1.
float cross(Vec2 origin, Vec2 a, Vec2 b) {
  return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// The convex outline of the points seen from above (Andrew's monotone chain). A box turned only
// about y gives its own four corners; a tilted one the outline of its shadow.
std::vector<Vec2> outlineOf(std::array<Vec2, 8> points) {
  std::sort(points.begin(), points.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull(2 * points.size());
  size_t count = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    // Zero is dropped too, so repeated points, such as the top and bottom corners of an upright
    // box, collapse into one.
    while (count >= 2 && cross(hull[count - 2], hull[count - 1], points[i]) <= 0.0f) {
      --count;
    }
    hull[count++] = points[i];
  }
  // Keeps the way back from undoing the chain already laid.
  const size_t lowerCount = count + 1;
  for (size_t i = points.size() - 1; i > 0; --i) {
    while (count >= lowerCount && cross(hull[count - 2], hull[count - 1], points[i - 1]) <= 0.0f) {
      --count;
    }
    hull[count++] = points[i - 1];
  }
  hull.resize(count - 1);  // the last point is the first again
  return hull;
}

bool finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void NavAreaVolume::describe(TypeBuilder<NavAreaVolume>& type) {
  type.field("size", &NavAreaVolume::size)
      .field("centre", &NavAreaVolume::centre)
      .field("area", &NavAreaVolume::area);
}

std::optional<NavAreaBox> NavAreaVolume::worldBox() const {
  if (!isMarkingArea(area)) {
    spdlog::warn("'{}' marks no navigation area: its area {} is not between 1 and {}",
                 gameObject().name(), area, kMaxArea);
    return std::nullopt;
  }
  const glm::mat4 toWorld = gameObject().worldMatrix();
  NavAreaBox box;
  box.area = area;
  box.bottom = INFINITY;
  box.top = -INFINITY;
  std::array<Vec2, 8> across{};
  for (int corner = 0; corner < 8; ++corner) {
    // Corner 5 is binary 101: plus half the size in x and z, minus half in y.
    const Vec3 sign((corner & 1) != 0 ? 0.5f : -0.5f, (corner & 2) != 0 ? 0.5f : -0.5f,
                    (corner & 4) != 0 ? 0.5f : -0.5f);
    const Vec3 world(toWorld * glm::vec4(centre + sign * size, 1.0f));
    if (!finite(world)) {
      spdlog::warn("'{}' marks no navigation area: its box is not a finite size",
                   gameObject().name());
      return std::nullopt;
    }
    across[static_cast<size_t>(corner)] = {world.x, world.z};
    box.bottom = std::min(box.bottom, world.y);
    box.top = std::max(box.top, world.y);
  }
  const std::vector<Vec2> outline = outlineOf(across);
  // An unturned box with no size in x leaves two points, a line without area.
  if (outline.size() < 3) {
    spdlog::warn("'{}' marks no navigation area: its box has no extent across the ground",
                 gameObject().name());
    return std::nullopt;
  }
  for (Vec2 point : outline) {
    // The outline point's y holds world z.
    box.outline.insert(box.outline.end(), {point.x, box.bottom, point.y});
  }
  return box;
}

// A volume that comes or goes changes the areas; the mesh is rebuilt when next needed.
void NavAreaVolume::onLoad() {
  scene().system<NavWorld>().rebuild();
}

void NavAreaVolume::onDestroy() {
  scene().system<NavWorld>().rebuild();
}

}  // namespace bd::nav
