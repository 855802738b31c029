#pragma once

#include "engine/core/scene.h"

namespace bd::scenes {

struct CityPlaces;
struct OnFootHud;
struct PlayerCast;

// The weapons and their manager, the bomb the player throws, the key hunt, the teleports and
// the pickups that come back.
void addWeapons(Scene& scene, const PlayerCast& cast, const OnFootHud& hud);
void addKeyHunt(Scene& scene, const CityPlaces& places, const OnFootHud& hud);
void addTeleports(const CityPlaces& places);
void addPickupRespawns(Scene& scene, const CityPlaces& places);
// The keys, the life pickups and the save icon chime when taken.
void addPickupSounds(const CityPlaces& places);

}  // namespace bd::scenes
