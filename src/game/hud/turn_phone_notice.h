#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace bd::game {

// On a screen taller than it is wide the interface cannot be laid out, so the game stops under a
// notice asking to turn the phone, and goes on as it was when the screen turns back. The time
// scale the game had (the player's own pause included) is kept and given back; one set while the
// notice is up is kept in its place.
class TurnPhoneNotice : public Component {
 public:
  Ref<GameObject> notice;

  static void describe(TypeBuilder<TurnPhoneNotice>& type);
  void onFrame() override;
  void onLateFrame() override;
  void onDisable() override;
  bool holding() const { return holding_; }

 private:
  void follow();
  void giveBack();

  bool holding_ = false;
  float heldTimeScale_ = 1.0f;
};

}  // namespace bd::game
