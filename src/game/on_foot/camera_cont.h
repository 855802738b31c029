#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/layers.h"

namespace bd::game {

// Turns the walking player's body left and right with the horizontal pointer drag, so that the
// walking directions follow the view, and tilts the walker's views up and down with the vertical
// one. The views are the body's cameras: each turns about the line across the body's head and
// keeps nothing solid between itself and the head.
class CameraCont : public Component {
 public:
  // Degrees of turn per unit of pointer movement (a pixel of a screen 720 pixels high, see
  // engine/input): a drag turns by how far it goes, whatever the frame rate.
  float sens = 0.0f;
  Ref<GameObject> body;
  std::vector<Ref<GameObject>> views;  // children of the body, tilted and kept clear
  Vec3 head{0.0f, 1.6f, 0.0f};         // in the body's frame: what the views turn about
  uint32_t layerMask = physics::kDefaultQueryMask;  // what can stand in a view's way

  static void describe(TypeBuilder<CameraCont>& type);
  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;

  // Kept within -80..80 degrees from the vertical drag: negative looks up, positive down.
  float pitch() const { return pitch_; }
  static constexpr float kPitchLimit = 80.0f;

 private:
  struct Rest {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  void place(GameObject& view, const Rest& rest);

  float pitch_ = 0.0f;
  std::vector<Rest> rests_;  // each view's place in the body's frame, as the scene set it
};

}  // namespace bd::game
