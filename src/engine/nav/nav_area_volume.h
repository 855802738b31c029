#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/math/types.h"
#include "engine/nav/nav_areas.h"

namespace bd::nav {

// Gives every walkable surface inside its box, in its object's space, the navigation area
// `area` (1 to 31), so agents can be kept to some areas or off them. Only volumes that are
// enabled on active objects count, as they stand when the mesh is built.
class NavAreaVolume : public Component {
 public:
  Vec3 size{1.0f, 1.0f, 1.0f};
  Vec3 centre{0.0f, 0.0f, 0.0f};
  int area = 1;

  // The box in world space; none, with a warning, when its values cannot mark anything.
  std::optional<NavAreaBox> worldBox() const;
  bool counts() const { return enabled() && gameObject().activeInHierarchy(); }

  static void describe(TypeBuilder<NavAreaVolume>& type);
  void onLoad() override;
  void onDestroy() override;
};

}  // namespace bd::nav
