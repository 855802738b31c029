/*
 * Assembles the whole city scene by calling one builder after another and passing on what each
 * returns. The layout comes first and yields the places where things stand; the canvas and its
 * controls follow, then the people, cars and missions wired to them, and last the parts that watch
 * or pause all the rest. No state is kept between calls to buildCity: the links live in the
 * scene's objects and in the button bindings. A builder can move only as far up as the results it
 * takes as arguments allow.
 */
#include "engine/audio/audio_source.h"
#include "game/hud/disable_object.h"
#include "game/hud/morning.h"
#include "game/hud/music_player.h"
#include "scenes/ads.h"
#include "scenes/cast.h"
#include "scenes/city/city_features.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/driving_hud.h"
#include "scenes/city/jet_pack_hud.h"
#include "scenes/city/jet_pack_mission.h"
#include "scenes/city/lap_ghost_wiring.h"
#include "scenes/city/message_area_wiring.h"
#include "scenes/city/mini_map.h"
#include "scenes/city/on_foot_hud.h"
#include "scenes/city/pause_menu.h"
#include "scenes/city/plane_mission_wiring.h"
#include "scenes/city/player_cars.h"
#include "scenes/city/player_cast.h"
#include "scenes/city/race_course.h"
#include "scenes/city/race_manager_wiring.h"
#include "scenes/city/race_positions.h"
#include "scenes/city/townsfolk.h"
#include "scenes/city/world_bounds_wiring.h"
#include "scenes/localisation.h"
#include "scenes/scene_list.h"
#include "scenes/sound/game_sounds.h"
#include "scenes/stage.h"
#include "scenes/turn_phone.h"
#include "scenes/ui_kit.h"
#include "scenes/wallet.h"

namespace bd::scenes {

namespace {

void addSky(Scene& scene) {
  GameObject& sun = makeSun(scene, {50.0f, -30.0f, 0.0f}, 0.45f);
  sun.add<game::Morning>();
}

// The object is active only while the player walks: switched off it falls silent, and the music
// starts over when it is switched back on.
GameObject& addMusic(Scene& scene) {
  GameObject& music = scene.create("Music");
  music.add<game::MusicPlayer>();
  auto& source = music.add<audio::AudioSource>();
  source.clip = sound::kMusic;
  source.loop = true;
  source.playOnStart = true;
  return music;
}

// The tips and the weapon button's pulse speak of walking and lie where the riding controls go:
// getting into the car, onto the jetpack or into the plane puts them away, as the tips' cross
// does.
void putWalkingHintsAwayWhenRiding(const OnFootHud& hud, const DrivingHud& driving,
                                   const JetPackHud& jetPack, game::PlaneMission& plane) {
  for (GameObject* hint : {hud.tipsPanel, hud.weaponHint}) {
    // A hint that is absent, or has no DisableObject to do the hiding, is skipped, so a HUD
    // without one of them still gets the other wired.
    auto* away = hint != nullptr ? hint->get<game::DisableObject>() : nullptr;
    if (away == nullptr) {
      continue;
    }
    // Each car has its own button for getting in, so the hint is bound to all of them: with three
    // cars it would get three bindings here, besides those of the jetpack and the plane.
    for (const CarButtons& buttons : driving.carButtons) {
      ui::bindOperation(buttons.enterCar->onPress, *away, "butof");
    }
    ui::bindOperation(jetPack.getInJet->onPress, *away, "butof");
    // The plane's boarding button is a link that may be empty, so it is tested before it is bound.
    // The cars' and the jetpack's buttons are used untested and must exist by now.
    if (ui::Button* board = plane.EnterMission.get()) {
      ui::bindOperation(board->onClick, *away, "butof");
    }
  }
}

}  // namespace

void buildCity(Scene& scene) {
  addGameMultiLang(scene);
  const CityPlaces places = buildCityLayout(scene);
  addSky(scene);
  // Kept for addCarSeats, which is handed the object so that the music can follow the player in
  // and out of a car.
  GameObject& music = addMusic(scene);

  GameObject& canvas = makeCanvas(scene, "Canvas");
  const OnFootHud hud = makeOnFootHud(scene, canvas);
  const DrivingHud driving = makeDrivingHud(scene, canvas);
  const JetPackHud jetPack = makeJetPackHud(scene, canvas);
  makeWallet(scene, canvas, WalletCoin::Spinning);
  game::ReklamCont& rewarded = addRewardedAd(scene, canvas);
  addInterstitial(scene, canvas);

  // Despite its name this is the full Cast, read once and shared, so the player's characters, the
  // cars and the lap ghost agree on what an index means. The `cast` on the next line is the set of
  // player objects built from it.
  const Cast roster = castForScene(scene);
  const PlayerCast cast = makePlayerCast(scene, roster, places.playerStart, hud);
  addWeapons(scene, cast, hud);
  addKeyHunt(scene, places, hud);
  addTeleports(places);
  addPickupRespawns(scene, places);
  addPickupSounds(places);
  const PlayerCars cars = addPlayerCars(scene, roster, places, driving);
  addCarSeats(cars, cast, hud, driving, music);
  const Townsfolk townsfolk = addTownsfolk(scene, places);
  // Comes before the race course and the mini map because both take parts of the plane mission,
  // its camera and its UcakCont.
  game::PlaneMission& plane = addPlaneMission(scene, {places, cast, hud, canvas});
  const RaceSetup race =
      buildRaceCourse(scene, {places, cast, cars, townsfolk, canvas, plane.UcakCamera.get()});
  wireRaceStarts(cars, race.hud);
  // Needs the finished course and the cars, and must itself come before the lap ghost, the
  // jetpack, the race positions and the message area, which all take the manager.
  game::RaceManager& manager = addRaceManager(scene, race, cars, driving);
  addLapGhost(scene, manager, roster);
  wireJetPack({places.jetPack, cast, jetPack, manager});
  game::MiniMapCamera& map =
      addMiniMap(scene, {hud, cast, cars, places.jetPack, plane.UcakCont.get(),
                         places.raceCheckpoints, race.raceCarsAlone});
  addRacePositions(scene, {canvas, manager, race, places, map});
  game::GameMenu& menu =
      addPauseMenu(scene, {&canvas, cast.people, cars.objects(), cars.ownershipKeys,
                           places.jetPack.pack, rewarded.reklams.get()});
  // The bounds take the pause menu, and the message area takes both, which fixes the order of
  // these three calls.
  const game::WorldBounds& bounds = addWorldBounds(scene, canvas, menu, plane);
  addMessageArea(scene, {canvas, hud, driving, race.hud, menu, bounds, cars, places.jetPack.pack,
                         plane, manager});
  // Left until here because it binds buttons of three separate builders, and the plane's exists
  // only once addPlaneMission has run.
  putWalkingHintsAwayWhenRiding(hud, driving, jetPack, plane);
  addTurnPhoneNotice(scene);
}

}  // namespace bd::scenes
