#include "scenes/city/race_manager_wiring.h"

#include "engine/runtime/engine.h"
#include "engine/ui/bind.h"
#include "game/state/pref_keys.h"
#include "scenes/city/driving_hud.h"
#include "scenes/city/player_cars.h"
#include "scenes/city/race_course.h"
#include "scenes/city/stored_choice.h"

namespace bd::scenes {

namespace {

// What a good run (full gas, turned onto the course at once, a nitro whenever it is ready) beats
// by about three seconds: such a run takes 11.8 to 12.6 s, one that waits at the start or lifts
// off the gas 15.3 s or more.
constexpr float kParkourCountdown = 15.0f;

// The lists are appended to, not replaced, so this must run once per manager; a second call would
// enter each place and racer twice.
void setPlaces(game::RaceManager& manager, const RaceSetup& race) {
  manager.startPlace = race.startPlace;
  manager.startPlaceParkour = race.startPlaceParkour;
  for (GameObject* place : race.startPlaceAI) {
    manager.startPlaceAI.push_back(place);
  }
  manager.raceEnv = race.raceEnv;
  manager.ParkourRaceEnv = race.ParkourRaceEnv;
  manager.raceCars = race.raceCars;
  // Racer i was created at start place i, and both lists keep that order, so the index pairs a car
  // with its own place.
  for (GameObject* racer : race.raceCarsAlone) {
    manager.raceCarsAlone.push_back(racer);
  }
  manager.raceOneRotas = race.raceOneRotas;
  manager.loseParkourCond = race.loseParkourCond;
  manager.startJetPlace = race.startJetPlace;
  manager.Cups = race.Cups;
  manager.aiChars = race.aiChars;
  manager.aiCars = race.aiCars;
}

void setControls(game::RaceManager& manager, const RaceHud& hud) {
  manager.LapTimer = hud.LapTimer;
  manager.ForWinOrLose = hud.ForWinOrLose;
  manager.GoldEarn = hud.GoldEarn;
  manager.parkourBestText = hud.parkourBestText;
  manager.parkourTargetText = hud.parkourTargetText;
  manager.WinOrLoseText = hud.WinOrLoseText;
  manager.AreUReady = hud.AreUReady;
  manager.jetPackAtten = hud.jetPackAtten;
  manager.jetPackWon = hud.jetPackWon;
  manager.CupCounter = hud.CupCounter;
  manager.JetPackTimer = hud.JetPackTimer;
  manager.startRaceOne = hud.startRaceOne;
  manager.StartttButton = hud.StartttButton;
  manager.nitrobutton = hud.nitrobutton;
}

void setCars(game::RaceManager& manager, Scene& scene, const PlayerCars& cars,
             const DrivingHud& driving) {
  for (const PlayerCar& car : cars.cars) {
    manager.myCars.push_back(car.car);
  }
  manager.carKeys = cars.ownershipKeys;
  // The car the scene starts with; the manager itself picks the stored car when it loads.
  const size_t chosen = storedIndex(scene, game::keys::kCarSelect, cars.cars.size());
  manager.myCar = cars.cars[chosen].car;
  // The chosen car's own get-out button, the only one that ever shows.
  manager.exitCar = driving.carButtons[chosen].exitCar;
}

// Operations are found by their text, so the odd spellings must match the manager's own names
// exactly; the compiler does not check them.
void bindButtons(game::RaceManager& manager, const RaceHud& hud, const DrivingHud& driving) {
  ui::bindOperation(hud.StartRace1->onPress, manager, "bet50");
  ui::bindOperation(hud.startRaceOne->onPress, manager, "startRaceOnee");
  ui::bindOperation(hud.StartttButton->onPress, manager, "Startttt");
  ui::bindOperation(hud.nitrobutton->onPress, manager, "Nitro");
  ui::bindOperation(hud.StartPark->onPress, manager, "GoParkour");
  ui::bindOperation(driving.upright->onPress, manager, "arabagiDuzelt");
}

}  // namespace

game::RaceManager& addRaceManager(Scene& scene, const RaceSetup& race, const PlayerCars& cars,
                                  const DrivingHud& driving) {
  auto& manager = scene.create("RaceManager").add<game::RaceManager>();
  // The race time is the manager's own (StreetRace); the parkour countdown is the scene's.
  manager.geriSayimForParkour = kParkourCountdown;
  setPlaces(manager, race);
  setControls(manager, race.hud);
  setCars(manager, scene, cars, driving);
  bindButtons(manager, race.hud, driving);
  return manager;
}

}  // namespace bd::scenes
