#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// The pistol: a press of the shoot button fires a ray from the fire point, at most once per fire
// interval, and an enemy the ray hits loses health.
class Gun : public Component {
 public:
  float fireRate = 1.0f;
  int32_t damage = 1;
  Ref<GameObject> firePoint;
  float timer = 0.0f;
  Ref<audio::AudioSource> gunFireSource;
  Ref<ui::Button> shootButton;

  void shoot();

  static void describe(TypeBuilder<Gun>& type);
  void onStart() override;
  void onFrame() override;

 private:
  void hitWhatIsAhead();
};

}  // namespace bd::game
