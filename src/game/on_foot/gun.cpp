/*
 * Starting up ties the button to the shoot operation, and each frame adds its time to the timer
 * that shoot checks. An accepted shot clears the timer, plays the sound and casts one ray, so
 * damage lands at once with no bullet in flight.
 */
#include "game/on_foot/gun.h"

#include "engine/core/type_builder.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/engine.h"
#include "engine/ui/bind.h"
#include "game/on_foot/enemy_life.h"

namespace bd::game {

void Gun::describe(TypeBuilder<Gun>& type) {
  type.field("fireRate", &Gun::fireRate)
      .field("damage", &Gun::damage)
      .field("firePoint", &Gun::firePoint)
      .field("timer", &Gun::timer)
      .field("gunFireSource", &Gun::gunFireSource)
      .field("shootButton", &Gun::shootButton)
      .operation("shoot", &Gun::shoot);
}

namespace {

constexpr float kReach = 100.0f;

}  // namespace

void Gun::onStart() {
  if (shootButton) {
    ui::bindOperation(shootButton->onPress, *this, "shoot");
  }
}

void Gun::onFrame() {
  timer += engine().clock().delta();
}

void Gun::shoot() {
  // An early press is dropped, not queued. The timer starts at its field value, so with the
  // defaults the first second's presses do nothing.
  if (timer < fireRate) {
    return;
  }
  timer = 0.0f;
  if (gunFireSource) {
    gunFireSource->play();
  }
  hitWhatIsAhead();
}

void Gun::hitWhatIsAhead() {
  if (!firePoint) {
    return;
  }
  const auto hit = engine().system<physics::PhysicsWorld>().rayCast(firePoint->position(),
                                                                    firePoint->forward(), kReach);
  // Only the collider's own object counts: an enemy's part on a child object takes no damage.
  if (!hit || hit->object == nullptr) {
    return;
  }
  if (auto* enemy = hit->object->get<EnemyLife>()) {
    enemy->TakeDamage(damage);
  }
}

}  // namespace bd::game
