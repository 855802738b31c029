#include "scenes/city/world_bounds_wiring.h"

#include "scenes/city/city_plan.h"
#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

// Past the walls by more than anything driven or flown into them gets, and below every cellar
// the city has; high enough for any flight.
constexpr float kBeyondWalls = 70.0f;
constexpr float kLowest = -20.0f;
constexpr float kHighest = 2000.0f;
constexpr float kMessageFor = 3.0f;  // seconds

}  // namespace

game::WorldBounds& addWorldBounds(Scene& scene, GameObject& canvas, game::GameMenu& menu,
                                  game::PlaneMission& plane) {
  auto& bounds = scene.create("WorldBounds").add<game::WorldBounds>();
  bounds.gameMenu = &menu;
  bounds.planeMission = &plane;
  const city::Area area = city::kPlayableArea.inset(-kBeyondWalls);
  bounds.areaMin = {area.x0, kLowest, area.z0};
  bounds.areaMax = {area.x1, kHighest, area.z1};
  bounds.messageTime = kMessageFor;
  ui::TextLabel& message =
      makeLabel(scene, canvas, "BackInCity", "", {kTop, {0.0f, -160.0f}, {700.0f, 56.0f}}, 38.0f);
  translate(message, "BACK_IN_CITY");
  message.gameObject().setActive(false);
  bounds.backInCity = &message;
  return bounds;
}

}  // namespace bd::scenes
