#include "scenes/city/plane_mission_wiring.h"

#include "engine/render/camera.h"
#include "engine/ui/bind.h"
#include "game/missions/halka.h"
#include "game/vehicles/car_camera_follow.h"
#include "game/vehicles/ucak_cont.h"
#include "game/vehicles/ucak_game_manager.h"
#include "game/vehicles/ucak_pervane.h"
#include "scenes/city/city_air.h"
#include "scenes/city/city_layers.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/on_foot_hud.h"
#include "scenes/city/plane_hud.h"
#include "scenes/city/plane_mission.h"
#include "scenes/city/player_cast.h"

namespace bd::scenes {

namespace {

// Flat out at the top speed the corners of the course are quarter turns; a climb bleeds speed
// down to the least, a dive gains it up to twice the top.
constexpr float kStartSpeed = 30.0f;
constexpr float kLeastSpeed = 20.0f;
constexpr float kRollAndPitchRate = 45.0f;  // degrees a second
constexpr float kLapTime = 90.0f;           // a lap at full throttle takes about 40 s
constexpr float kPropellerSteps = 3.0f;     // of 5 degrees a frame
constexpr int kRingScore = 10;

game::UcakCont& addController(GameObject& plane, const PlaneHud& hud) {
  auto& cont = plane.add<game::UcakCont>();
  cont.speed = kStartSpeed;
  cont.maxSpeed = city::kPlaneTopSpeed;
  cont.minSpeed = kLeastSpeed;
  cont.rotSpeed1 = kRollAndPitchRate;
  cont.rotSpeed2 = city::kPlaneTurnRate;
  cont.LapTimer = kLapTime;
  cont.landedHeight = city::kPlaneStandingHeight;  // on the ground, not 6 m over it
  cont.Timer = hud.Timer;
  // Parked until the mission starts.
  cont.setEnabled(false);
  return cont;
}

void bindControls(game::UcakCont& cont, const PlaneHud& hud) {
  for (const PlaneControl& control : hud.controls) {
    ui::bindOperation(control.button->onPress, cont, control.pressed);
    ui::bindOperation(control.button->onRelease, cont, control.released);
  }
  ui::bindOperation(hud.land->onClick, cont, "Land");
  ui::bindOperation(hud.takeOff->onClick, cont, "TakeOff");
}

// Behind and above the plane, catching up with it; drawn over the walking player's view, which
// the weapon modes keep switched on, and under the mini-map.
GameObject& addCamera(Scene& scene, GameObject& plane) {
  GameObject& view = scene.create("UcakCamera");
  view.setTag("MainCamera");
  auto& camera = view.add<render::Camera>();
  camera.fieldOfView = 65.0f;
  camera.farClip = kViewDistance;
  camera.cullDistance = kFogEnd;
  camera.background = kFogColour;
  camera.depth = 0.5f;
  auto& follow = view.add<game::CarCameraFollow>();
  follow.target = &plane;
  follow.offset = {0.0f, 5.0f, -20.0f};
  follow.lookAt = {0.0f, 1.0f, 12.0f};
  follow.sharpness = 5.0f;
  follow.layerMask = kViewBlockMask;
  view.setActive(false);
  return view;
}

void addRingScores(const PlanePlaces& plane, const PlaneHud& hud) {
  for (GameObject* ring : plane.ringList) {
    auto& halka = ring->add<game::Halka>();
    halka.skor = kRingScore;
    halka.SkorText = hud.UcakText;
  }
}

void setCast(game::PlaneMission& mission, const PlayerCast& cast) {
  for (size_t i = 0; i < cast.people.size(); ++i) {
    mission.PlayerCameras.push_back(&cast.normalCameras[i]->gameObject());
    mission.PlayerConts.push_back(cast.people[i]);
  }
  // The first character's until the mission loads and takes the stored one.
  mission.PlayerCamera = mission.PlayerCameras.front();
  mission.Player = mission.PlayerConts.front();
}

void setHud(game::PlaneMission& mission, const PlaneHud& hud, const OnFootHud& onFoot) {
  mission.ExitMission = hud.ExitMission;
  mission.EnterMission = hud.EnterMission;
  mission.UcakText = hud.UcakText;
  mission.joyStick = &onFoot.joystick->gameObject();
  mission.PlaneJoystick = hud.PlaneJoystick;
  mission.BuyPlane = hud.BuyPlane;
  ui::bindOperation(hud.EnterMission->onClick, mission, "EnterMissionButton");
  ui::bindOperation(hud.ExitMission->onClick, mission, "ExitMissionButton");
  ui::bindOperation(hud.BuyPlane->onClick, mission, "BuyPlaneMission");
}

}  // namespace

game::PlaneMission& addPlaneMission(Scene& scene, const PlaneMissionScene& from) {
  const PlanePlaces& plane = from.places.plane;
  const PlaneHud hud = makePlaneHud(scene, from.canvas);
  game::UcakCont& cont = addController(*plane.plane, hud);
  bindControls(cont, hud);
  plane.plane->add<game::UcakGameManager>();
  auto& propeller = plane.propeller->add<game::UcakPervane>();
  propeller.hiz = kPropellerSteps;
  propeller.UcakCont = &cont;
  addRingScores(plane, hud);

  auto& mission = plane.zone->add<game::PlaneMission>();
  mission.halkalar = plane.rings;
  mission.PlaneYeri = plane.parking;
  mission.Ucak = plane.plane;
  mission.UcakCamera = &addCamera(scene, *plane.plane);
  mission.UcakCont = &cont;
  mission.PlaneMissionBaslamaYeri = plane.start;
  setCast(mission, from.cast);
  setHud(mission, hud, from.onFoot);
  return mission;
}

}  // namespace bd::scenes
