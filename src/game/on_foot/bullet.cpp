#include "game/on_foot/bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void Bullet::describe(TypeBuilder<Bullet>& type) {
  type.field("speed", &Bullet::speed).field("lifetime", &Bullet::lifetime);
}

namespace {
constexpr const char* kPlayerTag = "Player";
}

void Bullet::onStart() {
  scene().destroy(gameObject(), lifetime);
}

void Bullet::onFrame() {
  GameObject& shot = gameObject();
  shot.setPosition(shot.position() + shot.forward() * speed * engine().clock().delta());
}

// Removed at the end of the frame, so the player still hears of the hit in this step.
void Bullet::onTriggerEnter(Collider& other) {
  if (other.gameObject().tag() == kPlayerTag) {
    scene().destroy(gameObject());
  }
}

}  // namespace bd::game
