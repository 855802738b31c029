#include "game/hud/hud_types.h"

#include "engine/core/type_builder.h"
#include "game/hud/can_icon.h"
#include "game/hud/disable_object.h"
#include "game/hud/disabler_ui.h"
#include "game/hud/gun_fight.h"
#include "game/hud/icon_activiton.h"
#include "game/hud/morning.h"
#include "game/hud/music_player.h"
#include "game/hud/rotate_object.h"
#include "game/hud/rotate_object_z.h"
#include "game/hud/save_icons.h"
#include "game/hud/ui_anim.h"
#include "game/hud/ui_anim_two.h"

namespace bd::game {

namespace {

void describeAnimators(TypeRegistry& types) {
  registerType<UIAnim>(types, "UIAnim");
  registerType<UIAnimTwo>(types, "UIAnimTwo");
  describe<IconActiviton>(types, "IconActiviton")
      .field("icons", &IconActiviton::icons)
      .field("index", &IconActiviton::index)
      .field("time", &IconActiviton::time)
      .operation("hitButton", &IconActiviton::hitButton);
  describe<RotateObject>(types, "RotateObject").field("hiz", &RotateObject::hiz);
  describe<RotateObjectZ>(types, "RotateObjectZ").field("hiz", &RotateObjectZ::hiz);
  describe<Morning>(types, "Morning");
}

void describeHidersAndRespawns(TypeRegistry& types) {
  describe<DisablerUI>(types, "DisablerUI").field("timer", &DisablerUI::timer);
  describe<DisableObject>(types, "DisableObject").operation("butof", &DisableObject::butof);
  describe<SaveIcons>(types, "SaveIcons")
      .field("saveIcons", &SaveIcons::saveIcons)
      .field("geriSayim", &SaveIcons::geriSayim);
  describe<CanIcon>(types, "CanIcon")
      .field("geriSayim", &CanIcon::geriSayim)
      .field("canIconlar1", &CanIcon::canIconlar1)
      .field("canIconlar2", &CanIcon::canIconlar2)
      .field("canIconlar3", &CanIcon::canIconlar3);
  describe<MusicPlayer>(types, "MusicPlayer");
  describe<GunFight>(types, "GunFight");
}

}  // namespace

void describeHudTypes(TypeRegistry& types) {
  describeAnimators(types);
  describeHidersAndRespawns(types);
}

}  // namespace bd::game
