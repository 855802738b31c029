#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace bd::game {

// An armed guard at its post: while the player is within range it faces them and fires a copy of
// the bullet template from its muzzle at the player's chest every `fireInterval` seconds. A player
// who comes into range gets one whole interval before the first shot.
class Guard : public Component {
 public:
  float range = 25.0f;
  float fireInterval = 1.5f;   // seconds between shots
  std::string bulletTemplate;  // the name of the scene's bullet template
  Ref<GameObject> muzzle;      // where bullets leave; the guard's own place when unset
  float chestHeight = 1.2f;    // above the player's position, where the shots are aimed

  static void describe(TypeBuilder<Guard>& type);
  void onStart() override;
  void onFrame() override;

 private:
  GameObject* findPlayer();
  void face(Vec3 target);
  void fireAt(Vec3 target);

  Ref<GameObject> player_;
  float untilShot_ = 0.0f;
  bool warnedNoTemplate_ = false;
};

}  // namespace bd::game
