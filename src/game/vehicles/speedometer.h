#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// The driving display: the speed of the car's body in km/h on a label, a needle turning between
// two angles and the engine sound's pitch rising with the speed.
class Speedometer : public Component {
 public:
  static void describe(TypeBuilder<Speedometer>& type);

  Ref<physics::RigidBody> target;  // set every frame by the car the player sits in
  float maxspeed = 0.0f;           // km/h at which the needle ends and the pitch reaches 3
  float minSpeedArrowAngle = 0.0f;
  float maxSpeedArrowAngle = 0.0f;
  Ref<ui::TextLabel> speedLabel;
  Ref<GameObject> arrow;       // the needle, turned about its z axis
  Ref<audio::AudioSource> AS;  // the engine sound

  void onFrame() override;

 private:
  float fractionOfMaxSpeed();
  void showOnLabel() const;
  void turnNeedle(float fraction) const;

  float speed = 0.0f;  // km/h, as of the last frame
  bool warnedNoMaxSpeed_ = false;
};

}  // namespace bd::game
