/*
 * Enters thirteen components in the type registry, each under a text name, in a single call. It
 * keeps no state of its own and needs the full headers because every class is a template argument.
 */
#include "game/on_foot/on_foot_types.h"

#include "engine/core/type_builder.h"
#include "game/on_foot/bomb.h"
#include "game/on_foot/bullet.h"
#include "game/on_foot/camera_cont.h"
#include "game/on_foot/citizen_ai.h"
#include "game/on_foot/enemy_life.h"
#include "game/on_foot/game_manager.h"
#include "game/on_foot/game_menu.h"
#include "game/on_foot/guard.h"
#include "game/on_foot/gun.h"
#include "game/on_foot/mini_map_camera.h"
#include "game/on_foot/player_cont.h"
#include "game/on_foot/world_bounds.h"
#include "game/on_foot/yapay_zeka_citizen.h"

namespace bd::game {

void describeOnFootTypes(TypeRegistry& types) {
  // The name is passed apart from the class, so renaming a class in the code does not change the
  // name it is registered under. Keep the strings as they are when renaming; a new on-foot
  // component needs its own line here.
  registerType<PlayerCont>(types, "PlayerCont");
  registerType<GameManager>(types, "GameManager");
  registerType<Gun>(types, "Gun");
  registerType<EnemyLife>(types, "EnemyLife");
  registerType<Bomb>(types, "Bomb");
  registerType<CitizenAi>(types, "CitizenAi");
  registerType<YapayZekaCitizen>(types, "YapayZekaCitizen");
  registerType<CameraCont>(types, "CameraCont");
  registerType<MiniMapCamera>(types, "MiniMapCamera");
  registerType<Guard>(types, "Guard");
  registerType<Bullet>(types, "Bullet");
  registerType<GameMenu>(types, "GameMenu");
  registerType<WorldBounds>(types, "WorldBounds");
}

}  // namespace bd::game
