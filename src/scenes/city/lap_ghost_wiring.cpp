#include "scenes/city/lap_ghost_wiring.h"

#include "game/state/pref_keys.h"
#include "scenes/car_kinds.h"
#include "scenes/city/stored_choice.h"

namespace bd::scenes {

namespace {

// Pale and half see-through: plainly not a car to hit, and apart from the player's own car when
// the two overlap at the start line.
constexpr Vec3 kGhostTint{0.75f, 0.92f, 1.0f};
constexpr float kGhostOpacity = 0.45f;

// Every shape of the look tinted alike, its pattern (the glass, the tyres) kept.
void makeSeeThrough(GameObject& object) {
  if (auto* shape = object.get<render::MeshRenderer>()) {
    shape->material.colour = glm::mix(shape->material.colour, kGhostTint, 0.7f);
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
  look.setActive(false);
  auto& ghost = scene.create("LapGhost").add<game::LapGhost>();
  ghost.race = &manager;
  ghost.ghost = &look;
  manager.lapGhost = &ghost;
  return ghost;
}

}  // namespace bd::scenes
