#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// Keeps the mini-map camera above the player at its own height, looking straight down with the
// top of the picture along the player's heading. The picture fills `frame` on any screen.
//
// The player may walk, drive, fly the jetpack or the plane, and the walker is hidden while riding:
// `modes` names the controller that runs in each of those ways of moving, the first first, and
// while the first one running is mode i, the map follows `targets[i]` (the controller's own object
// when that entry is missing or null) at the height `heights[i]`. While none runs it keeps
// following `player` where it is.
class MiniMapCamera : public Component {
 public:
  Ref<GameObject> player;  // what it follows; set to the running mode's object every frame
  Ref<ui::Image> frame;
  std::vector<Ref<Component>> modes;
  std::vector<Ref<GameObject>> targets;  // by mode: what faces the way that mode travels
  std::vector<float> heights;            // by mode; a mode without one keeps the camera's height

  static void describe(TypeBuilder<MiniMapCamera>& type);
  // After every frame update, so that the map shows where the player ended the frame.
  void onLateFrame() override;
  // The index into `modes` of the first controller running, or -1 for none.
  int modeInUse() const;

 private:
  void fitFrame();
};

}  // namespace bd::game
