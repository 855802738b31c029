#pragma once

#include "engine/core/scene.h"
#include "engine/ui/widgets.h"

namespace bd::scenes {

// The jetpack's controls and its fuel gauge, all hidden at load: the walking player's controller
// shows them on getting in, and the jetpack shows the mission's start button in its start zone.
struct JetPackHud {
  ui::Button* getInJet = nullptr;
  ui::Button* getOutJet = nullptr;
  // The fuel gauge with the thrust button it feeds, shown and hidden together.
  GameObject* JetBar = nullptr;
  ui::Image* UIBar = nullptr;  // fills with the fuel
  ui::Button* thrust = nullptr;
  ui::Button* ireliJet = nullptr;
  // Turn buttons that hold the horizontal axis, as the A and D keys do.
  GameObject* left = nullptr;
  GameObject* Right = nullptr;
  ui::Button* startJetMis = nullptr;
};

JetPackHud makeJetPackHud(Scene& scene, GameObject& canvas);

}  // namespace bd::scenes
