#include "game/hud/turn_phone_notice.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void TurnPhoneNotice::describe(TypeBuilder<TurnPhoneNotice>& type) {
  type.field("notice", &TurnPhoneNotice::notice)
      .computed("holding", FieldKind::Plain, [](TurnPhoneNotice& n) { return n.holding(); });
}

// Twice a frame, so that a time scale another component sets in its frame is caught before the
// next frame's physics runs on it.
void TurnPhoneNotice::onFrame() {
  follow();
}

void TurnPhoneNotice::onLateFrame() {
  follow();
}

// A scene left while the notice is up hands the next one the game's own time scale.
void TurnPhoneNotice::onDisable() {
  giveBack();
}

void TurnPhoneNotice::follow() {
  const bool portrait = engine().screenHeight() > engine().screenWidth();
  if (!portrait) {
    giveBack();
    return;
  }
  float& scale = engine().clock().timeScale;
  if (!holding_ || scale != 0.0f) {
    heldTimeScale_ = scale;
  }
  holding_ = true;
  scale = 0.0f;
  if (notice && !notice->activeSelf()) {
    notice->setActive(true);
  }
}

void TurnPhoneNotice::giveBack() {
  if (!holding_) {
    return;
  }
  holding_ = false;
  engine().clock().timeScale = heldTimeScale_;
  if (notice) {
    notice->setActive(false);
  }
}

}  // namespace bd::game
