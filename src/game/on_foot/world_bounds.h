#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"
#include "game/missions/plane_mission.h"
#include "game/on_foot/game_menu.h"

namespace bd::game {

// The safety net under the city: every frame it looks at the player's things (the walking
// players, the player's cars, the jetpack, the plane) and puts back, stopped, any that has fallen
// through the ground or got far outside the playable area, at the place the in-game menu's reset
// (or, for the plane, its mission) would put it. A short line on screen says so.
class WorldBounds : public Component {
 public:
  static void describe(TypeBuilder<WorldBounds>& type);

  Ref<GameMenu> gameMenu;          // its things and their reset places
  Ref<PlaneMission> planeMission;  // the plane and where it parks
  Ref<ui::TextLabel> backInCity;   // shown for `messageTime` seconds after a put-back
  Vec3 areaMin{-1000.0f, -20.0f, -1000.0f};
  Vec3 areaMax{1000.0f, 2000.0f, 1000.0f};
  float messageTime = 3.0f;

  bool isOutside(Vec3 position) const;

  void onFrame() override;

 private:
  bool bringBack(const Ref<GameObject>& thing, const Ref<GameObject>& place);
  bool bringBackAll();
  void showMessage();
  void countDownMessage();

  float messageLeft_ = 0.0f;
};

}  // namespace bd::game
