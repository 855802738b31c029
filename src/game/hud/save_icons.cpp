/*
 * Counts down only while the pickup is inactive, then reactivates it and rearms the timer.
 */
#include "game/hud/save_icons.h"

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void SaveIcons::describe(TypeBuilder<SaveIcons>& type) {
  type.field("saveIcons", &SaveIcons::saveIcons).field("geriSayim", &SaveIcons::geriSayim);
}

namespace {
constexpr float kIconRespawnSeconds = 30.0f;
}

void SaveIcons::onFrame() {
  if (!saveIcons) {
    return;
  }
  if (!saveIcons->activeSelf()) {
    geriSayim -= engine().clock().delta();
  }
  // Also reached with the pickup present: a starting value of 0 is rearmed to 30 on the first
  // frame.
  if (geriSayim <= 0.0f) {
    saveIcons->setActive(true);
    geriSayim = kIconRespawnSeconds;
  }
}

}  // namespace bd::game
