#include "scenes/city/lap_ghost_wiring.h"

#include "game/state/pref_keys.h"
#include "scenes/car_kinds.h"
#include "scenes/city/stored_choice.h"

namespace bd::scenes {

namespace {

// Pale blue and see-through: plainly not a car to hit, and apart from the player's own car when
// the two overlap at the start line. Brighter than any paint, so that even its sides in the
// shade read as lit from within.
constexpr Vec3 kGhostTint{1.2f, 2.4f, 3.0f};
constexpr float kGhostOpacity = 0.55f;
// A shade larger than the car, so that where the two overlap the ghost's faces lie just outside
// the car's instead of flickering in and out of them.
constexpr float kGhostScale = 1.04f;

// Every shape of the look tinted alike, its pattern (the glass, the tyres) kept.
void makeSeeThrough(GameObject& object) {
  if (auto* shape = object.get<render::MeshRenderer>()) {
    shape->material.colour = glm::mix(shape->material.colour, kGhostTint, 0.9f);
    shape->material.opacity = kGhostOpacity;
  }
  for (GameObject* child : object.children()) {
    makeSeeThrough(*child);
  }
}

}  // namespace

game::LapGhost& addLapGhost(Scene& scene, game::RaceManager& manager, const Cast& roster) {
  const size_t chosen = storedIndex(scene, game::keys::kCarSelect, roster.cars.size());
  GameObject& look = makeCarLook(scene, roster.cars[chosen], "LapGhostCar").car;
  makeSeeThrough(look);
  look.setLocalScale(Vec3(kGhostScale));
  look.setActive(false);
  auto& ghost = scene.create("LapGhost").add<game::LapGhost>();
  ghost.race = &manager;
  ghost.ghost = &look;
  manager.lapGhost = &ghost;
  return ghost;
}

}  // namespace bd::scenes
