#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace bd::game {

// A volume that puts the walking player down at a fixed place when the player walks into it.
class Teleport : public Component {
 public:
  Ref<GameObject> teleportPlace;

  static void describe(TypeBuilder<Teleport>& type);
  void onTriggerEnter(Collider& other) override;
};

}  // namespace bd::game
