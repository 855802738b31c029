#include "game/game_types.h"

#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"
#include "game/front_end/front_end_types.h"
#include "game/hud/hud_types.h"
#include "game/state/state_types.h"

namespace bd::game {

void describeAllTypes(TypeRegistry& types) {
  ui::describeUiTypes(types);
  render::describeRenderTypes(types);
  describeStateTypes(types);
  describeFrontEndTypes(types);
  describeHudTypes(types);
}

}  // namespace bd::game
