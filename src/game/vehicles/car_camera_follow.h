#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/layers.h"

namespace bd::game {

// One view of the player's car (or of whatever else it follows): the camera keeps a place in the
// car's frame and looks at a point in it. It catches up with the car at a rate set per second,
// the same whatever the frame rate, and moves after everything else in the frame, so it sees
// where the car is drawn. Nothing solid comes between it and the car: where something would, the
// camera stands on the car's side of it.
class CarCameraFollow : public Component {
 public:
  static void describe(TypeBuilder<CarCameraFollow>& type);

  Ref<GameObject> target;          // the car
  Vec3 offset{0.0f, 2.6f, -6.5f};  // where the camera sits, in the car's frame
  Vec3 lookAt{0.0f, 1.0f, 3.0f};   // what it looks at, in the car's frame
  float sharpness = 6.0f;          // per second; 0 or less fixes the camera to the car
  Vec3 pivot{0.0f};  // where its line of sight starts, in or over the car, in its frame
  uint32_t layerMask = physics::kDefaultQueryMask;  // what can stand in the way

  void onEnable() override;
  void onLateFrame() override;

  // Farther than this in one frame (plus what the fastest thing goes in it) the car was put
  // somewhere, not driven there: the view starts there anew instead of sweeping across.
  static constexpr float kJump = 20.0f;
  static constexpr float kFastest = 100.0f;  // metres a second

 private:
  Vec3 wantedPosition() const;
  bool jumped() const;
  void startInPlace();
  void lookFrom(Vec3 position);

  Vec3 chased_{0.0f};      // where the camera would be with nothing in the way
  Vec3 lastTarget_{0.0f};  // the car's place when the view last moved
  bool startAnew_ = true;
};

}  // namespace bd::game
