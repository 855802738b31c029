/*
 * Enters the HUD's component classes into the type registry, each under a name spelled exactly
 * like its class. A registration names a concrete class, so a further component needs both its
 * header above and a line in the list.
 */
#include "game/hud/hud_types.h"

#include "engine/core/type_builder.h"
#include "game/hud/can_icon.h"
#include "game/hud/direction_arrow.h"
#include "game/hud/disable_object.h"
#include "game/hud/disabler_ui.h"
#include "game/hud/gun_fight.h"
#include "game/hud/icon_activiton.h"
#include "game/hud/map_edge_arrow.h"
#include "game/hud/message_area.h"
#include "game/hud/mission_way_point.h"
#include "game/hud/morning.h"
#include "game/hud/music_player.h"
#include "game/hud/pickup_sound.h"
#include "game/hud/player_mode_watch.h"
#include "game/hud/race_position_board.h"
#include "game/hud/rotate_object.h"
#include "game/hud/rotate_object_z.h"
#include "game/hud/save_icons.h"
#include "game/hud/turn_phone_notice.h"
#include "game/hud/ui_anim.h"
#include "game/hud/ui_anim_two.h"

namespace bd::game {

void describeHudTypes(TypeRegistry& types) {
  registerType<UIAnim>(types, "UIAnim");
  registerType<UIAnimTwo>(types, "UIAnimTwo");
  // The string is independent of the class name: renaming the class leaves the registered name as
  // it is until this literal is changed too, so the two spellings have to be kept in step by hand.
  registerType<IconActiviton>(types, "IconActiviton");
  registerType<RotateObject>(types, "RotateObject");
  registerType<RotateObjectZ>(types, "RotateObjectZ");
  registerType<TurnPhoneNotice>(types, "TurnPhoneNotice");
  registerType<Morning>(types, "Morning");
  registerType<DisablerUI>(types, "DisablerUI");
  registerType<DisableObject>(types, "DisableObject");
  registerType<SaveIcons>(types, "SaveIcons");
  registerType<CanIcon>(types, "CanIcon");
  registerType<MusicPlayer>(types, "MusicPlayer");
  // GunFight describes no fields or operations; this line still gives the type its name in the
  // registry.
  registerType<GunFight>(types, "GunFight");
  registerType<PickupSound>(types, "PickupSound");
  registerType<MissionWayPoint>(types, "MissionWayPoint");
  registerType<DirectionArrow>(types, "DirectionArrow");
  registerType<PlayerModeWatch>(types, "PlayerModeWatch");
  registerType<MessageArea>(types, "MessageArea");
  registerType<MapEdgeArrow>(types, "MapEdgeArrow");
  registerType<RacePositionBoard>(types, "RacePositionBoard");
}

}  // namespace bd::game
