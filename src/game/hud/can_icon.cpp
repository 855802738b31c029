/*
 * Lets three pickups drain one countdown in turn each frame and reactivates them when it is spent.
 * With two missing, 300 seconds are used up in 150.
 */
#include "game/hud/can_icon.h"

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void CanIcon::describe(TypeBuilder<CanIcon>& type) {
  type.field("geriSayim", &CanIcon::geriSayim)
      .field("canIconlar1", &CanIcon::canIconlar1)
      .field("canIconlar2", &CanIcon::canIconlar2)
      .field("canIconlar3", &CanIcon::canIconlar3);
}

namespace {
constexpr float kRespawnSeconds = 300.0f;
}

void CanIcon::onFrame() {
  const float dt = engine().clock().delta();
  countFor(canIconlar1, dt);
  countFor(canIconlar2, dt);
  countFor(canIconlar3, dt);
  // Restarted only after all three calls, so the pickups checked after the one that spent the
  // countdown still see it expired.
  if (geriSayim <= 0.0f) {
    geriSayim = kRespawnSeconds;
  }
}

void CanIcon::countFor(const Ref<GameObject>& pickup, float dt) {
  if (!pickup) {
    return;
  }
  if (!pickup->activeSelf()) {
    geriSayim -= dt;
  }
  if (geriSayim <= 0.0f) {
    pickup->setActive(true);
  }
}

}  // namespace bd::game
