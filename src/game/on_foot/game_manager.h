#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animation_controller.h"
#include "engine/core/component.h"
#include "engine/core/published.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "game/common/player_weapons.h"

namespace bd::game {

// Weapon modes of `GameManager::gunsIndex`, as other components set them too.
inline constexpr int32_t kBombMode = 0;
inline constexpr int32_t kUnarmed = 1;

// The weapon mode of the player on foot (0 bombs, 1 unarmed, 2 and above the pistol): the weapon
// button cycles it, and every frame the view and the controls are made to suit it. It also sells
// the meal that restores life.
class GameManager : public PlayerWeapons {
 public:
  static Published<GameManager> instance;

  Ref<ui::Image> gunSlot;
  std::vector<std::string> guns;
  int32_t gunsIndex = kUnarmed;
  Ref<ui::Image> aim;
  Ref<render::Camera> FireCamera;
  Ref<render::Camera> PlayerCamera;
  Ref<anim::AnimationController> anim;
  std::vector<Ref<GameObject>> PlayerConts;
  std::vector<Ref<render::Camera>> PlayerContsCamera;
  std::vector<Ref<render::Camera>> palyerContNormalCamera;
  std::vector<Ref<anim::AnimationController>> animler;
  Ref<ui::Button> shootButton;

  void changeGun();
  void BuyMeal();
  void putWeaponAway() override;

  static void describe(TypeBuilder<GameManager>& type);
  void onLoad() override;
  void onStart() override;
  void onFrame() override;

 private:
  void takeTheCharacterInPlay();
  void showMode(bool pistol);
};

}  // namespace bd::game
