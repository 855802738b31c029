#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace bd::game {

// One view of the player's car: the camera keeps a place in the car's frame and looks at a point
// in it. It catches up with the car at a rate set per second, the same whatever the frame rate,
// and moves after everything else in the frame, so it sees where the car is drawn.
class CarCameraFollow : public Component {
 public:
  static void describe(TypeBuilder<CarCameraFollow>& type);

  Ref<GameObject> target;          // the car
  Vec3 offset{0.0f, 2.6f, -6.5f};  // where the camera sits, in the car's frame
  Vec3 lookAt{0.0f, 1.0f, 3.0f};   // what it looks at, in the car's frame
  float sharpness = 6.0f;          // per second; 0 or less fixes the camera to the car

  void onEnable() override;
  void onLateFrame() override;

 private:
  Vec3 wantedPosition() const;
  void lookFrom(Vec3 position);
};

}  // namespace bd::game
