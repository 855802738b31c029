#include "scenes/city/player_cars.h"

#include <array>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/ui/bind.h"
#include "game/state/pref_keys.h"
#include "game/vehicles/car_camera_follow.h"
#include "game/vehicles/car_mission_zones.h"
#include "game/vehicles/car_paint.h"
#include "game/vehicles/getincar.h"
#include "scenes/car_kinds.h"
#include "scenes/car_paints.h"
#include "scenes/city/city_air.h"
#include "scenes/city/city_layers.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/driving_hud.h"
#include "scenes/city/on_foot_hud.h"
#include "scenes/city/player_cast.h"
#include "scenes/city/race_hud.h"
#include "scenes/sound/game_sounds.h"

namespace bd::scenes {

namespace {

// Round the car, wide enough that the player standing at the exit point is inside it.
constexpr Vec3 kSeatMargin{3.0f, 2.0f, 3.0f};
constexpr float kExitGap = 1.0f;  // from the car's side to the exit point

struct ViewRow {
  const char* name;
  Vec3 offset;  // in the car's frame, from its centre of mass
  Vec3 lookAt;
  float sharpness;  // per second; 0 rides with the car
  Vec3 pivot;       // where the line of sight starts
};

Vec3 bodySize(const CarKind& kind) {
  return kind.model.body;
}

float bodyTop(const CarKind& kind) {
  return kind.tuning.wheelRadius - kind.tuning.centreOfMassHeight + bodySize(kind).y;
}

std::array<ViewRow, 3> viewsOf(const CarKind& kind) {
  const float top = bodyTop(kind);
  const float length = bodySize(kind).z;
  // Over the roof's middle: pulled in up against a wall, the view looks down over the car
  // instead of from inside it.
  const Vec3 overRoof{0.0f, top + 1.0f, 0.0f};
  return {{
      {"ChaseCamera",
       {0.0f, top + 1.6f, -length * 0.5f - 4.5f},
       {0.0f, top * 0.5f, 3.0f},
       6.0f,
       overRoof},
      // High and far enough back that the marker over the player's car shows in it (from 21 m).
      {"FarChaseCamera",
       {0.0f, top + 9.0f, -length * 0.5f - 18.0f},
       {0.0f, top, 6.0f},
       4.0f,
       overRoof},
      {"BonnetCamera", {0.0f, top + 0.45f, length * 0.12f}, {0.0f, top, 25.0f}, 0.0f, overRoof},
  }};
}

void addView(Scene& scene, PlayerCar& out, const ViewRow& row) {
  GameObject& view = scene.create(row.name, out.cameraRig);
  view.setTag("MainCamera");
  auto& camera = view.add<render::Camera>();
  camera.fieldOfView = 60.0f;
  camera.nearClip = 0.2f;
  camera.farClip = kViewDistance;
  camera.cullDistance = kFogEnd;
  camera.background = kFogColour;
  auto& follow = view.add<game::CarCameraFollow>();
  follow.target = out.car;
  follow.offset = row.offset;
  follow.lookAt = row.lookAt;
  follow.sharpness = row.sharpness;
  follow.pivot = row.pivot;
  follow.layerMask = kViewBlockMask;
  view.setActive(out.views.empty());
  out.views.push_back(&view);
}

// The rig stands apart from the car, so its views move only as they follow it.
void addCameraRig(Scene& scene, PlayerCar& out, const CarKind& kind, size_t index) {
  out.cameraRig = &scene.create("CarCameras" + std::to_string(index));
  for (const ViewRow& row : viewsOf(kind)) {
    addView(scene, out, row);
  }
  out.cameraRig->setActive(false);
}

void addSeatVolume(Scene& scene, PlayerCar& out, const CarKind& kind) {
  const Vec3 size = bodySize(kind);
  auto& volume = out.car->add<physics::BoxCollider>();
  volume.isTrigger = true;
  volume.layer = kCarSeatLayer;
  volume.size = size + kSeatMargin;
  volume.centre = {0.0f, bodyTop(kind) - size.y * 0.5f, 0.0f};
  GameObject& exit = scene.create("CharaSpawn", out.car);
  // On the ground by the driver's door; the walking player stands with its feet there.
  exit.setLocalPosition(
      {-(size.x * 0.5f + kExitGap), -kind.tuning.centreOfMassHeight + 0.05f, 0.0f});
  out.exitPoint = &exit;
}

// Grey puffs rising from under the bonnet.
void addSmoke(Scene& scene, PlayerCar& out, const CarKind& kind) {
  GameObject& smoke = scene.create("Smoke", out.car);
  smoke.setLocalPosition({0.0f, bodyTop(kind), bodySize(kind).z * 0.35f});
  smoke.setRotation(math::lookRotation(math::kUp, math::kForward));
  auto& effect = smoke.add<render::ParticleEffect>();
  effect.emissionRate = 18.0f;
  effect.lifetime = 2.5f;
  effect.speed = 1.6f;
  effect.spread = 18.0f;
  effect.gravity = -0.4f;
  effect.size = 0.45f;
  effect.endSize = 1.8f;
  effect.colour = {0.32f, 0.32f, 0.34f};
  smoke.setActive(false);
  out.smoke = &effect;
}

void addCrashSound(PlayerCar& out) {
  auto& crash = out.car->add<audio::AudioSource>();
  crash.clip = sound::kCrash;
  out.crash = &crash;
}

void bindPedals(game::CarCont& cont, const PedalGroup& group) {
  ui::bindOperation(group.gas->onPress, cont, "GasPressed");
  ui::bindOperation(group.gas->onRelease, cont, "GasReleased");
  ui::bindOperation(group.brake->onPress, cont, "BreakPressed");
  ui::bindOperation(group.brake->onRelease, cont, "BreakReleased");
  ui::bindOperation(group.toggle->onPress, cont, "dr");
}

// CarCont shows the entry of its list at the chosen car's index and hides the others: entry i is
// the group of car i, left out where it is this car's own group, and after them come the groups
// no car drives by, so that they are hidden too.
void listPedalGroups(game::CarCont& cont, const Cast& roster, const DrivingHud& hud, size_t index) {
  const size_t own = roster.cars[index].pedalGroup;
  std::array<bool, game::kCarCount> used{};
  for (size_t i = 0; i < roster.cars.size(); ++i) {
    const size_t group = roster.cars[i].pedalGroup;
    used[group] = true;
    const bool hidesOwn = i != index && group == own;
    cont.pedalsButtons.push_back(hidesOwn ? nullptr : hud.pedalGroups[group].group);
  }
  for (size_t group = 0; group < used.size(); ++group) {
    if (!used[group]) {
      cont.pedalsButtons.push_back(hud.pedalGroups[group].group);
    }
  }
}

void wirePedals(game::CarCont& cont, const Cast& roster, const DrivingHud& hud, size_t index) {
  const PedalGroup& own = hud.pedalGroups[roster.cars[index].pedalGroup];
  cont.Gassss = own.gas;
  cont.Breakkk = own.brake;
  cont.DRRR = own.toggle;
  cont.ireliGeri = {"drive_forward", "drive_reverse"};
  listPedalGroups(cont, roster, hud, index);
  bindPedals(cont, own);
}

// The paint the player picked for the car in the selection, kept in the saved game.
void addPaint(const CarShape& shape, size_t index) {
  auto& paint = shape.car.add<game::CarPaint>();
  paint.color = carPaints();
  paint.body = &shape.body;
  paint.carIndex = static_cast<int>(index);
}

PlayerCar makePlayerCar(Scene& scene, const Cast& roster, const CityPlaces& places,
                        const DrivingHud& hud, size_t index) {
  const CarKind& kind = roster.cars[index];
  const float heading = index < places.carHeadings.size() ? places.carHeadings[index] : 0.0f;
  PlayerCar out;
  const CarShape shape = makeDrivableCarShape(scene, kind, places.carSpots[index], heading);
  out.car = &shape.car;
  addPaint(shape, index);
  out.cont = out.car->get<game::CarCont>();
  out.body = out.car->get<physics::RigidBody>();
  // The cameras follow the car on every frame, and steps come only every 0.02 s.
  out.body->setInterpolate(true);
  // Parked until the player gets in.
  out.cont->setEnabled(false);
  wirePedals(*out.cont, roster, hud, index);
  addSeatVolume(scene, out, kind);
  addCameraRig(scene, out, kind, index);
  addSmoke(scene, out, kind);
  addCrashSound(out);
  return out;
}

void wireViews(game::Getincar& seat, const PlayerCar& own) {
  seat.cameras = own.cameraRig;
  for (GameObject* view : own.views) {
    seat.cameraCars.push_back(view);
  }
  seat.charaSpawn = own.exitPoint;
}

void wireButtons(game::Getincar& seat, const CarButtons& buttons) {
  seat.enterCar = buttons.enterCar;
  seat.ExitCar = buttons.exitCar;
  seat.changeCameraButton = buttons.changeCamera;
  seat.RepairCar = buttons.repair;
  ui::bindOperation(buttons.enterCar->onPress, seat, "EnterCar");
  ui::bindOperation(buttons.exitCar->onPress, seat, "ExitCars");
  ui::bindOperation(buttons.changeCamera->onPress, seat, "changeChange");
  ui::bindOperation(buttons.repair->onPress, seat, "repCar");
}

// The controls every car shows and hides the same way; only the chosen car's frame work runs.
void wireSharedControls(game::Getincar& seat, const OnFootHud& onFoot, const DrivingHud& driving) {
  seat.speedMet = driving.speedometer;
  seat.speedometer = driving.speedDial;
  seat.changeGun = onFoot.weaponButton;
  seat.joystickk = &onFoot.joystick->gameObject();
  seat.arabayiDuzelt = driving.upright;
  seat.NoMoney = driving.noMoney;
  seat.LifeCar = driving.carLifeBar;
  seat.ArabaCan = driving.carLife;
  seat.CarJoyStick = driving.steeringWheel;
  seat.CarContButtonLR = driving.steeringButtons;
  seat.pedals = driving.pedals;
}

// The seat volumes meet the walking player and nothing else, so they neither stop traffic nor
// show the car in a start zone it has not reached.
void keepSeatsForThePlayer(Scene& scene) {
  auto& world = scene.engine().system<physics::PhysicsWorld>();
  for (int layer = 0; layer < physics::kLayerCount; ++layer) {
    world.setLayersCollide(kCarSeatLayer, layer, layer == kPlayerLayer);
  }
}

// Only the stored car stays when the scene loads, so that its seat is the one that starts and
// publishes itself; the seats then keep it so every frame. Any other stored value leaves all.
void keepOnlyTheChosenCar(const PlayerCars& cars, Scene& scene) {
  const int32_t chosen = scene.engine().prefs().getInt(game::keys::kCarSelect);
  if (chosen < 0 || static_cast<size_t>(chosen) >= cars.cars.size()) {
    return;
  }
  for (size_t k = 0; k < cars.cars.size(); ++k) {
    if (cars.cars[k].car != nullptr) {
      cars.cars[k].car->setActive(k == static_cast<size_t>(chosen));
    }
  }
}

GameObject& addEngineSound(Scene& scene) {
  GameObject& hum = scene.create("EngineSound");
  auto& source = hum.add<audio::AudioSource>();
  source.clip = sound::kEngineHum;
  source.loop = true;
  source.playOnStart = true;
  hum.setActive(false);
  return hum;
}

}  // namespace

std::array<GameObject*, game::kCarCount> PlayerCars::objects() const {
  std::array<GameObject*, game::kCarCount> out{};
  for (size_t i = 0; i < cars.size(); ++i) {
    out[i] = cars[i].car;
  }
  return out;
}

PlayerCars addPlayerCars(Scene& scene, const Cast& roster, const CityPlaces& places,
                         const DrivingHud& hud) {
  keepSeatsForThePlayer(scene);
  PlayerCars cars;
  const size_t count = std::min(places.carSpots.size(), cars.cars.size());
  for (size_t i = 0; i < count; ++i) {
    cars.cars[i] = makePlayerCar(scene, roster, places, hud, i);
  }
  for (const CarKind& kind : roster.cars) {
    cars.ownershipKeys.push_back(kind.ownershipKey);
  }
  cars.engineSound = &addEngineSound(scene);
  hud.speedometer->AS = cars.engineSound->get<audio::AudioSource>();
  return cars;
}

void addCarSeats(const PlayerCars& cars, const PlayerCast& cast, const OnFootHud& onFoot,
                 const DrivingHud& driving, GameObject& music) {
  for (size_t k = 0; k < cars.cars.size(); ++k) {
    const PlayerCar& own = cars.cars[k];
    if (own.car == nullptr) {
      continue;
    }
    auto& seat = own.car->add<game::Getincar>();
    seat.car = own.cont;
    wireViews(seat, own);
    wireButtons(seat, driving.carButtons[k]);
    wireSharedControls(seat, onFoot, driving);
    seat.tustuOtuz = own.smoke;
    seat.Takt = own.crash;
    seat.EngineSounde = cars.engineSound;
    seat.MusicPlayer = &music;
    for (size_t person = 0; person < cast.people.size(); ++person) {
      seat.PersonModels.push_back(cast.people[person]);
      seat.playerCameras.push_back(&cast.normalCameras[person]->gameObject());
    }
    for (const PlayerCar& other : cars.cars) {
      seat.cars.push_back(other.car);
    }
  }
  keepOnlyTheChosenCar(cars, music.scene());
}

// Each car meets the race and parkour volumes through its own zone rows, which show the race
// hud's start buttons.
void wireRaceStarts(const PlayerCars& cars, const RaceHud& hud) {
  for (const PlayerCar& own : cars.cars) {
    if (own.cont != nullptr) {
      own.cont->StartRace1 = hud.StartRace1;
      own.cont->StartPark = hud.StartPark;
      own.car->add<game::CarMissionZones>().car = own.cont;
    }
  }
}

}  // namespace bd::scenes
