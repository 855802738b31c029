#pragma once

#include "engine/core/scene.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widgets.h"

namespace bd::scenes {

// The on-screen controls and read-outs of the player on foot.
struct OnFootHud {
  GameObject* canvas = nullptr;
  ui::Joystick* joystick = nullptr;
  ui::Image* lifeBar = nullptr;
  ui::Image* deathImage = nullptr;
  ui::Button* weaponButton = nullptr;
  ui::Image* gunSlot = nullptr;
  ui::Image* aim = nullptr;
  ui::Button* shootButton = nullptr;
  ui::Button* mealButton = nullptr;
  ui::TextLabel* comeWithCar = nullptr;
  ui::TextLabel* keyCounter = nullptr;
  ui::TextLabel* allKeysFound = nullptr;
  ui::TextLabel* welcome = nullptr;  // up from the start
  GameObject* tipsPanel = nullptr;
  GameObject* weaponHint = nullptr;  // the pulse over the weapon button of the first seconds
  ui::Image* mapFrame = nullptr;     // the mini-map's picture fills it
};

OnFootHud makeOnFootHud(Scene& scene, GameObject& canvas);

}  // namespace bd::scenes
