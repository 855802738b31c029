#include "game/on_foot/bomb.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void Bomb::describe(TypeBuilder<Bomb>& type) {
  type.field("target", &Bomb::target)
      .field("effect", &Bomb::effect)
      .field("GeriSayim", &Bomb::GeriSayim);
}

namespace {

constexpr float kGlideRate = 1.2f;     // share of the remaining way covered per second
constexpr float kRemovalDelay = 6.0f;  // seconds the explosion is left to play out

}  // namespace

void Bomb::SetDestination(Vec3 destination) {
  target = destination;
}

void Bomb::onFrame() {
  const float dt = engine().clock().delta();
  glide(dt);
  GeriSayim -= dt;
  if (GeriSayim <= 0.0f) {
    explode();
  }
}

void Bomb::glide(float dt) {
  const float t = std::clamp(kGlideRate * dt, 0.0f, 1.0f);
  const Vec3 at = gameObject().position();
  gameObject().setPosition(at + (target - at) * t);
}

void Bomb::explode() {
  // Asked for again every frame once the fuse is out, it must neither restart the effect nor push
  // the removal back.
  if (exploded_) {
    return;
  }
  exploded_ = true;
  if (effect) {
    effect->play();
  }
  scene().destroy(gameObject(), kRemovalDelay);
}

}  // namespace bd::game
