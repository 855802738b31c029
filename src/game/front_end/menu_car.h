#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace bd::game {

// A decorative car in a menu that eases towards `finalPos`.
class MenuCar : public Component {
 public:
  Vec3 startPos{0.0f};  // where the scene puts it; read by nothing
  Vec3 finalPos{0.0f};

  static void describe(TypeBuilder<MenuCar>& type);
  void onFrame() override;
};

}  // namespace bd::game
