/*
 * Each frame finds the player, then either refills the shot countdown when they are out of range
 * or turns, counts down and fires. The cached player, the countdown and a warn-once flag carry
 * over between frames. Firing looks the bullet template up by name and places a copy at the
 * muzzle, already turned towards the target.
 */
#include "game/on_foot/guard.h"

#include <spdlog/spdlog.h>

#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/math/math.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void Guard::describe(TypeBuilder<Guard>& type) {
  type.field("range", &Guard::range)
      .field("fireInterval", &Guard::fireInterval)
      .field("bulletTemplate", &Guard::bulletTemplate)
      .field("muzzle", &Guard::muzzle)
      .field("chestHeight", &Guard::chestHeight);
}

namespace {
constexpr const char* kGuardPlayerTag = "Player";
}

void Guard::onStart() {
  player_ = scene().findByTag(kGuardPlayerTag);
  untilShot_ = fireInterval;
}

void Guard::onFrame() {
  GameObject* player = findPlayer();
  // A player hidden in a car or a jetpack is out of sight.
  const bool inRange = player != nullptr && player->activeInHierarchy() &&
                       glm::distance(gameObject().position(), player->position()) <= range;
  if (!inRange) {
    // Refilled on every frame out of range, so stepping out for a single frame restarts the whole
    // wait.
    untilShot_ = fireInterval;
    return;
  }
  face(player->position());
  untilShot_ -= engine().clock().delta();
  if (untilShot_ > 0.0f) {
    return;
  }
  // The overshoot is dropped, so gaps stretch to whole frames: an interval of 1.5 with frames of
  // 0.4 s fires after 1.6 s.
  untilShot_ = fireInterval;
  fireAt(player->position() + Vec3(0.0f, chestHeight, 0.0f));
}

// The player object of the chosen character may not be active when the guard starts.
GameObject* Guard::findPlayer() {
  if (!player_) {
    player_ = scene().findByTag(kGuardPlayerTag);
  }
  return player_.get();
}

void Guard::face(Vec3 target) {
  const Vec3 own = gameObject().position();
  // Height is left out so that the guard stays upright; only the bullet tilts.
  const Vec3 across(target.x - own.x, 0.0f, target.z - own.z);
  if (glm::dot(across, across) > 0.0f) {
    gameObject().setRotation(math::lookRotation(across, math::kUp));
  }
}

void Guard::fireAt(Vec3 target) {
  const Template* bullet = scene().findTemplate(bulletTemplate);
  if (bullet == nullptr) {
    if (!warnedNoTemplate_) {
      spdlog::warn("guard '{}': there is no bullet template '{}', so it cannot fire",
                   gameObject().name(), bulletTemplate);
    }
    warnedNoTemplate_ = true;
    return;
  }
  const Vec3 from = muzzle ? muzzle->position() : gameObject().position();
  const Vec3 aim = target - from;
  if (glm::dot(aim, aim) <= 0.0f) {
    return;
  }
  scene().instantiate(*bullet, from, math::lookRotation(aim, math::kUp));
}

}  // namespace bd::game
