#pragma once

#include "engine/core/scene.h"
#include "game/missions/race_manager.h"

namespace bd::scenes {
struct JetPackPlaces;
}

namespace bd::scenes::city {

struct CityData;

// The parked jetpack by the airfield's apron, with the cup mission's start pad ahead of it.
void buildJetPack(GameObject& field, const CityData& data, JetPackPlaces& out);
// The mission's cups in one group, "Cups", over the airfield, hidden until the mission starts.
void buildJetPackCups(GameObject& field, const CityData& data, JetPackPlaces& out);

}  // namespace bd::scenes::city

namespace bd::scenes {

struct JetPackHud;
struct PlayerCast;

// What the jetpack flies with once the city has built its people, controls and race manager.
struct JetPackScene {
  const JetPackPlaces& pack;  // the jetpack the airfield built, and its parts
  const PlayerCast& cast;
  const JetPackHud& hud;
  game::RaceManager& race;
};

// The jetpack's controls, the eight characters' switch into and out of it, and the mission's
// start button.
void wireJetPack(const JetPackScene& from);

}  // namespace bd::scenes
