#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace bd::game {

// The health of a shootable enemy: hits take from it, and at none left the enemy is switched
// off. Switching it on again brings it back at full health.
class EnemyLife : public Component {
 public:
  int32_t startingHealth = 5;
  int32_t currentHealth = 0;

  void TakeDamage(int damageAmount);
  void die();

  static void describe(TypeBuilder<EnemyLife>& type);
  void onEnable() override;
};

}  // namespace bd::game
