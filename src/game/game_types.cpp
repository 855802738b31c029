/*
 * Gathers the registration of component types into one call, passing the same registry to one
 * function per module, the engine's modules first and the game's after them. A new component
 * belongs in its module's function, as in describeHudTypes; a new module needs an include and a
 * call here.
 */
#include "game/game_types.h"

#include "engine/adnet/adnet_types.h"
#include "engine/anim/anim_types.h"
#include "engine/audio/audio_types.h"
#include "engine/nav/nav_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"
#include "game/ads/ads_types.h"
#include "game/front_end/daily_reward_types.h"
#include "game/front_end/front_end_types.h"
#include "game/front_end/lang_rate_types.h"
#include "game/front_end/shop_types.h"
#include "game/hud/hud_types.h"
#include "game/missions/missions_types.h"
#include "game/on_foot/on_foot_types.h"
#include "game/state/state_types.h"
#include "game/vehicles/vehicles_types.h"

namespace bd::game {

// Singleton asks the registry for the name of an object it makes, so a singleton type that is not
// registered gets its typeid name instead.
void describeAllTypes(TypeRegistry& types) {
  ui::describeUiTypes(types);
  audio::describeAudioTypes(types);
  physics::describePhysicsTypes(types);
  nav::describeNavTypes(types);
  render::describeRenderTypes(types);
  adnet::describeAdnetTypes(types);
  anim::describeAnimTypes(types);
  describeStateTypes(types);
  describeFrontEndTypes(types);
  describeShopTypes(types);
  describeDailyRewardTypes(types);
  describeLangAndRateTypes(types);
  describeHudTypes(types);
  describeOnFootTypes(types);
  describeVehiclesTypes(types);
  describeMissionsTypes(types);
  describeAdsTypes(types);
}

}  // namespace bd::game
