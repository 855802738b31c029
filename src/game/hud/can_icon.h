#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace bd::game {

// Brings back the three life pickups on one shared countdown. The countdown runs once per
// missing pickup each frame, so it runs out sooner the more pickups are gone; when it runs out,
// the pickups from that point in the order on come back and it restarts at 300 seconds.
class CanIcon : public Component {
 public:
  float geriSayim = 0.0f;
  Ref<GameObject> canIconlar1;
  Ref<GameObject> canIconlar2;
  Ref<GameObject> canIconlar3;

  static void describe(TypeBuilder<CanIcon>& type);
  void onFrame() override;

 private:
  void countFor(const Ref<GameObject>& pickup, float dt);
};

}  // namespace bd::game
