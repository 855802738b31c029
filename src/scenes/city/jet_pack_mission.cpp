#include "scenes/city/jet_pack_mission.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/runtime/engine.h"
#include "engine/ui/bind.h"
#include "game/vehicles/car_camera_follow.h"
#include "game/vehicles/jet_pack.h"
#include "game/vehicles/jet_pack_turn.h"
#include "scenes/city/city_air.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_layers.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_parts.h"
#include "scenes/city/jet_pack_hud.h"
#include "scenes/city/player_cast.h"
#include "scenes/models.h"

namespace bd::scenes::city {

namespace {

// Tuned with the pack's default thrust of 2, added once a frame: at 60 frames a second it pushes
// about 19 m/s² against gravity's 9.81, so a held button climbs at up to 9.5 m/s and a full tank
// lifts it about 50 m; thrust held half the time holds it about level (it gains a metre a second
// or so), and an empty pack falls at up to 9.5 m/s. The thrust follows the frame rate: at 30
// frames a second the pack only just lifts.
constexpr float kJetPackMass = 0.125f;
constexpr float kJetPackDrag = 1.0f;
constexpr float kForwardSpeed = 12.0f;  // the pack's gitmehizi, metres a second
constexpr float kTurnRate = 90.0f;      // degrees a second while a turn button is held

constexpr float kStandHeight = 0.8f;
// The pack's origin is at the rider's back; its body reaches down to the rider's feet.
constexpr float kRiderFeet = -1.3f;
constexpr Vec3 kBodySize{1.0f, 2.0f, 0.8f};
constexpr Vec3 kBodyCentre{0.25f, -0.3f, 0.0f};
// Round the parked pack and its stand, wide enough that the walking player at the exit point is
// inside it.
constexpr Vec3 kSeatSize{4.0f, 3.6f, 4.0f};
constexpr Vec3 kExitPoint{0.0f, kRiderFeet + 0.05f, -1.6f};  // beside the pack, at its feet
constexpr Vec3 kChaseView{-7.0f, 3.0f, 0.0f};
constexpr Vec3 kChaseAngles{14.0f, 90.0f, 0.0f};  // along the pack's x axis, tipped down
constexpr float kCupRadius = 2.5f;
constexpr Vec3 kCupGold{0.95f, 0.75f, 0.2f};

// Two tanks side by side on the rider's back, facing along the pack's x axis.
void addModel(GameObject& pack) {
  for (float side : {-0.22f, 0.22f}) {
    part(pack, "Tank", render::Shape::Capsule, {-0.2f, 0.0f, side}, {0.35f, 1.0f, 0.35f},
         {0.75f, 0.75f, 0.8f}, "paint");
    part(pack, "Nozzle", render::Shape::Cylinder, {-0.2f, -0.6f, side}, {0.22f, 0.25f, 0.22f},
         Vec3(0.2f));
  }
  part(pack, "Harness", render::Shape::Box, {0.0f, 0.1f, 0.0f}, {0.15f, 0.8f, 0.7f},
       {0.2f, 0.2f, 0.25f});
}

void addBody(GameObject& pack) {
  auto& body = pack.add<physics::RigidBody>();
  body.setMass(kJetPackMass);
  body.setDrag(kJetPackDrag);
  // Upright whatever it bumps into; the turn buttons turn it by hand.
  for (physics::Axis axis : {physics::Axis::X, physics::Axis::Y, physics::Axis::Z}) {
    body.setFreezeRotation(axis, true);
  }
  // The chase view rides with the pack on every frame, and steps come only every 0.02 s.
  body.setInterpolate(true);
  auto& solid = pack.add<physics::BoxCollider>();
  solid.size = kBodySize;
  solid.centre = kBodyCentre;
  solid.layer = kJetPackLayer;
  auto& seat = pack.add<physics::BoxCollider>();
  seat.isTrigger = true;
  seat.layer = kCarSeatLayer;
  seat.size = kSeatSize;
  seat.centre = {0.0f, kRiderFeet + kSeatSize.y * 0.5f - 0.1f, 0.0f};
}

// The pack meets the ground, the buildings and the volumes it flies into, nothing else.
void keepPackToGroundAndVolumes(Scene& scene) {
  auto& world = scene.engine().system<physics::PhysicsWorld>();
  for (int layer = 0; layer < physics::kLayerCount; ++layer) {
    const bool meets = layer == 0 || layer == kVolumeLayer;
    world.setLayersCollide(kJetPackLayer, layer, meets);
  }
}

GameObject& addRider(GameObject& pack) {
  GameObject& rider = makePerson(pack.scene(), "TestModel", {}, pack.position());
  rider.setParent(&pack);
  rider.setLocalPosition({0.35f, kRiderFeet, 0.0f});
  rider.setLocalRotation(math::angleAxis(90.0f, math::kUp));
  rider.setActive(false);
  return rider;
}

// Flames out of both nozzles, straight down.
GameObject& addFlame(GameObject& pack) {
  GameObject& flame = pack.scene().create("jetGas", &pack);
  flame.setLocalPosition({-0.2f, -0.8f, 0.0f});
  flame.setLocalRotation(math::lookRotation(-math::kUp, math::kForward));
  auto& effect = flame.add<render::ParticleEffect>();
  effect.emissionRate = 160.0f;
  effect.lifetime = 0.3f;
  effect.speed = 6.0f;
  effect.spread = 14.0f;
  effect.size = 0.4f;
  effect.endSize = 0.08f;
  effect.colour = {1.0f, 0.55f, 0.12f};
  flame.setActive(false);
  return flame;
}

// Rides with the pack, looking along its x axis and tipped down, and stops short of what would
// come between it and the pack.
GameObject& addChaseView(GameObject& pack) {
  GameObject& view = pack.scene().create("JetPackCamera", &pack);
  view.setTag("MainCamera");
  view.setLocalPosition(kChaseView);
  view.setLocalRotation(math::fromEuler(kChaseAngles));
  auto& camera = view.add<render::Camera>();
  camera.fieldOfView = 60.0f;
  camera.nearClip = 0.2f;
  camera.farClip = kViewDistance;
  camera.cullDistance = kFogEnd;
  camera.background = kFogColour;
  auto& follow = view.add<game::CarCameraFollow>();
  follow.target = &pack;
  follow.offset = kChaseView;
  follow.lookAt = kChaseView + math::forward(math::fromEuler(kChaseAngles)) * 10.0f;
  follow.sharpness = 0.0f;
  follow.layerMask = kViewBlockMask;
  view.setActive(false);
  return view;
}

GameObject& addStartPad(GameObject& field, Vec3 pad) {
  GameObject& start = boxTrigger(field, "JetMissionStart", "JetMisStart",
                                 pad + Vec3(0.0f, 1.5f, 0.0f), {6.0f, 3.0f, 6.0f});
  decor(start, "JetMissionPad", render::Shape::Cylinder, pad + Vec3(0.0f, 0.05f, 0.0f),
        {6.0f, 0.1f, 6.0f}, {0.95f, 0.8f, 0.2f});
  return start;
}

}  // namespace

void buildJetPack(GameObject& field, const CityData& data, JetPackPlaces& out) {
  Scene& scene = field.scene();
  const Vec3 standBase = data.jetPackStand;
  decor(field, "JetPackStand", render::Shape::Box,
        standBase + Vec3(0.0f, kStandHeight * 0.5f, 0.0f), {1.4f, kStandHeight, 1.4f}, Vec3(0.4f));
  GameObject& pack = scene.create("JetPack", &field);
  pack.setTag("JetPack");
  pack.setPosition(standBase + Vec3(0.0f, -kRiderFeet, 0.0f));
  addModel(pack);
  addBody(pack);
  keepPackToGroundAndVolumes(scene);
  out.pack = &pack;
  out.rider = &addRider(pack);
  out.flame = &addFlame(pack);
  out.chaseView = &addChaseView(pack);
  out.exitMark = &placeMark(pack, "enmeYeriJet", pack.position() + kExitPoint);
  auto& flight = pack.add<game::JetPack>();
  flight.gitmehizi = kForwardSpeed;
  // Parked until the player gets in.
  flight.setEnabled(false);
  auto& turn = pack.add<game::JetPackTurn>();
  turn.pack = &flight;
  turn.turnSpeed = kTurnRate;
  out.missionStart = &addStartPad(field, data.jetPackMissionPad);
}

// Where the city's data file places them.
void buildJetPackCups(GameObject& field, const CityData& data, JetPackPlaces& out) {
  GameObject& cups = group(field.scene(), "Cups", &field);
  int n = 0;
  for (const Vec3& at : data.cups) {
    GameObject& cup = sphereTrigger(cups, "Cup" + std::to_string(n++), "Cup", at, kCupRadius);
    decor(cup, "CupBody", render::Shape::Cylinder, at, {1.2f, 1.6f, 1.2f}, kCupGold, "paint");
    decor(cup, "CupBase", render::Shape::Cylinder, at - Vec3(0.0f, 1.0f, 0.0f), {0.8f, 0.3f, 0.8f},
          kCupGold, "paint");
  }
  cups.setActive(false);
  out.cups = &cups;
}

}  // namespace bd::scenes::city

namespace bd::scenes {

namespace {

void bindFlightButtons(game::JetPack& pack, const JetPackHud& hud) {
  pack.UIBar = hud.UIBar;
  pack.startJetMis = hud.startJetMis;
  ui::bindOperation(hud.thrust->onPress, pack, "StartJetPack");
  ui::bindOperation(hud.thrust->onRelease, pack, "StopJetPack");
  ui::bindOperation(hud.ireliJet->onPress, pack, "Ireli");
  ui::bindOperation(hud.ireliJet->onRelease, pack, "stopMove");
}

void wireSwitch(game::PlayerCont& player, const JetPackPlaces& pack, const JetPackHud& hud) {
  player.JetPackOzu = pack.pack;
  player.jetGas = pack.flame;
  player.jetpackCamera = pack.chaseView;
  player.TestModel = pack.rider;
  player.enmeYeriJet = pack.exitMark;
  player.JetBar = hud.JetBar;
  player.left = hud.left;
  player.Right = hud.Right;
  player.getInJet = hud.getInJet;
  player.getOutJet = hud.getOutJet;
  player.ireliJet = hud.ireliJet;
}

}  // namespace

void wireJetPack(const JetPackScene& from) {
  GameObject* pack = from.pack.pack;
  game::JetPack* flight = pack != nullptr ? pack->get<game::JetPack>() : nullptr;
  if (flight == nullptr) {
    return;
  }
  bindFlightButtons(*flight, from.hud);
  for (game::PlayerCont* player : from.cast.controllers) {
    wireSwitch(*player, from.pack, from.hud);
  }
  ui::bindOperation(from.hud.startJetMis->onPress, from.race, "StartJetPackMis");
}

}  // namespace bd::scenes
