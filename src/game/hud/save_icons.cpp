#include "game/hud/save_icons.h"

#include "engine/core/engine.h"

namespace bd::game {

namespace {
constexpr float kRespawnSeconds = 30.0f;
}

void SaveIcons::onFrame() {
  if (!saveIcons) {
    return;
  }
  if (!saveIcons->activeSelf()) {
    geriSayim -= engine().clock().delta();
  }
  if (geriSayim <= 0.0f) {
    saveIcons->setActive(true);
    geriSayim = kRespawnSeconds;
  }
}

}  // namespace bd::game
