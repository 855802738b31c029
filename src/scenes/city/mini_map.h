#pragma once

#include <array>
#include <vector>

#include "engine/core/scene.h"
#include "game/on_foot/mini_map_camera.h"
#include "game/vehicles/ucak_cont.h"

namespace bd::scenes {

// The map's own markers: no view of the world draws this layer.
inline constexpr int kMapLayer = 1;

struct JetPackPlaces;
struct OnFootHud;
struct PlayerCars;
struct PlayerCast;

// Everything the mini-map follows or marks, once the city has built it.
struct MiniMapScene {
  const OnFootHud& onFoot;  // its frame holds the picture
  const PlayerCast& cast;
  const PlayerCars& cars;
  const JetPackPlaces& jetPack;
  game::UcakCont* plane;
  const std::vector<GameObject*>& checkpoints;
  const std::array<GameObject*, 3>& racers;
};

// The one mini-map camera, above whatever the player walks, drives or flies, and the race's
// checkpoints and racers drawn on it alone.
game::MiniMapCamera& addMiniMap(Scene& scene, const MiniMapScene& from);

}  // namespace bd::scenes
