#include "game/hud/morning.h"
#include "game/hud/music_player.h"
#include "scenes/ads.h"
#include "scenes/city/city_features.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/on_foot_hud.h"
#include "scenes/city/player_cast.h"
#include "scenes/city/townsfolk.h"
#include "scenes/localisation.h"
#include "scenes/scene_list.h"
#include "scenes/stage.h"
#include "scenes/ui_kit.h"
#include "scenes/wallet.h"

namespace bd::scenes {

namespace {

void addSky(Scene& scene) {
  GameObject& sun = makeSun(scene, {50.0f, -30.0f, 0.0f}, 0.45f);
  sun.add<game::Morning>();
  scene.create("Music").add<game::MusicPlayer>();
}

}  // namespace

void buildCity(Scene& scene) {
  addGameMultiLang(scene);
  const CityPlaces places = buildCityLayout(scene);
  addSky(scene);

  GameObject& canvas = makeCanvas(scene, "Canvas");
  const OnFootHud hud = makeOnFootHud(scene, canvas);
  makeWallet(scene, canvas);
  addRewardedAd(scene, canvas);
  addInterstitial(scene, canvas);

  const PlayerCast cast = makePlayerCast(scene, places.playerStart, hud);
  addWeapons(scene, cast, hud);
  addKeyHunt(scene, places, hud);
  addTeleports(places);
  addPickupRespawns(scene, places);
  addParkedCars(scene, places);
  addTownsfolk(scene, places);
}

}  // namespace bd::scenes
