#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/widgets.h"
#include "game/on_foot/game_menu.h"
#include "game/state/roster.h"

namespace bd::scenes {

// What the in-game menu moves and offers, as the rest of the city has built it.
struct PauseMenuParts {
  GameObject* canvas = nullptr;
  std::array<GameObject*, game::kCharacterCount> people{};  // by character index
  std::array<GameObject*, game::kCarCount> cars{};          // by car index
  std::vector<std::string> carKeys;                         // the cars' ownership keys
  GameObject* jetPack = nullptr;
  ui::Button* rewardButton = nullptr;  // the rewarded ad's offer
  // The walker's controls, whose canvas goes while the plane flies: the start hint speaks of
  // walking and goes with them.
  GameObject* walkingControls = nullptr;
};

// The pause button on the HUD, the pause menu with the ways back to the menus, the reset, the
// shop panel and the steering choice, and the start hint that pausing hides. Built after the
// player's cast, the cars and the jetpack, whose places the reset keeps.
game::GameMenu& addPauseMenu(Scene& scene, const PauseMenuParts& parts);

}  // namespace bd::scenes
