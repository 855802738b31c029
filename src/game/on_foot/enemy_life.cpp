#include "game/on_foot/enemy_life.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"

namespace bd::game {

void EnemyLife::describe(TypeBuilder<EnemyLife>& type) {
  type.field("startingHealth", &EnemyLife::startingHealth)
      .field("currentHealth", &EnemyLife::currentHealth)
      .operation("TakeDamage", &EnemyLife::TakeDamage)
      .operation("die", &EnemyLife::die);
}

void EnemyLife::onEnable() {
  currentHealth = startingHealth;
}

void EnemyLife::TakeDamage(int damageAmount) {
  // Worked out wide, so that a huge amount from a script cannot wrap the count round.
  const int64_t left = static_cast<int64_t>(currentHealth) - damageAmount;
  currentHealth =
      static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
  if (currentHealth <= 0) {
    currentHealth = 0;
    die();
  }
}

void EnemyLife::die() {
  gameObject().setActive(false);
}

}  // namespace bd::game
