#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace bd::game {

// Brings the save pickup back `geriSayim` seconds after the player has taken it, then every 30
// seconds of absence after that. The countdown only runs while the pickup is gone.
class SaveIcons : public Component {
 public:
  Ref<GameObject> saveIcons;
  float geriSayim = 0.0f;

  static void describe(TypeBuilder<SaveIcons>& type);
  void onFrame() override;
};

}  // namespace bd::game
