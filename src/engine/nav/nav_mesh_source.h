#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/types.h"
#include "engine/nav/nav_geometry.h"

namespace bd::nav {

enum class SourceShape { Box, Triangles };

// Marks its object's walkable geometry for the scene's navigation mesh: a box, or triangles in
// the object's space whose walkable faces run clockwise seen from above. Only sources that are
// enabled on active objects count, as they stand when the mesh is built.
class NavMeshSource : public Component {
 public:
  SourceShape shape = SourceShape::Box;
  Vec3 size{1.0f, 1.0f, 1.0f};
  Vec3 centre{0.0f, 0.0f, 0.0f};
  std::vector<Vec3> points;
  std::vector<int> indices;  // three per triangle, into `points`

  void appendTo(NavGeometry& geometry) const;
  bool counts() const { return enabled() && gameObject().activeInHierarchy(); }

  static void describe(TypeBuilder<NavMeshSource>& type);
  void onLoad() override;
  void onDestroy() override;
};

}  // namespace bd::nav
