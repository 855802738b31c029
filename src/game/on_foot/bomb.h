#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/render/particle_effect.h"

namespace bd::game {

// A thrown bomb: it glides towards the point it was thrown at, slowing as it nears it, and when
// its fuse runs out it sets off its effect and is removed a few seconds later.
class Bomb : public Component {
 public:
  Ref<render::ParticleEffect> effect;
  float GeriSayim = 3.0f;

  void SetDestination(Vec3 destination);

  static void describe(TypeBuilder<Bomb>& type);
  void onFrame() override;

 private:
  void glide(float dt);
  void explode();

  Vec3 target{0.0f};
  bool exploded_ = false;
};

}  // namespace bd::game
