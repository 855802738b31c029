#pragma once

#include "engine/core/component.h"

namespace bd::game {

// A slow shot that flies straight along its object's forward and is gone after `lifetime`
// seconds, or as soon as it reaches the player (the player's own trigger rule does the harm).
class Bullet : public Component {
 public:
  float speed = 12.0f;    // units per second
  float lifetime = 3.0f;  // seconds

  static void describe(TypeBuilder<Bullet>& type);
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace bd::game
