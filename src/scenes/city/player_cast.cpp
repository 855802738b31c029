/*
 * Builds one complete walking player for each character in the roster, all at the same start
 * point. Each person gets a body, the names its pose reads, a controller, two cameras, a gun and a
 * look control, and pointers to the main parts go into the returned cast under the character's
 * index. The order matters: the gun and the look control take the camera objects, so the cameras
 * come first. The controllers receive the list of people only in a second pass, once everyone
 * exists.
 */
#include "scenes/city/player_cast.h"

#include <string>

#include "engine/anim/procedural_pose.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/runtime/engine.h"
#include "game/on_foot/camera_cont.h"
#include "game/on_foot/gun.h"
#include "scenes/cast.h"
#include "scenes/city/city_air.h"
#include "scenes/city/city_layers.h"
#include "scenes/city/on_foot_hud.h"
#include "scenes/sound/game_sounds.h"

namespace bd::scenes {

namespace {

// Shared by the mover and the trigger-sensing capsule, so that what walks and what the volumes
// notice stay the same size.
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
constexpr float kPlayerGravity =
    -20.0f;  // twice the real pull: a game's jumps and falls feel brisk
// Degrees per unit of drag (a pixel of a screen 720 high): a drag across the screen's height
// turns half round.
constexpr float kLookSensitivity = 0.25f;
constexpr Vec3 kHead{0.0f, 1.6f, 0.0f};

void addBody(GameObject& person) {
  auto& mover = person.add<physics::CharacterMover>();
  mover.radius = kRadius;
  mover.height = kHeight;
  mover.centre = {0.0f, kHeight / 2.0f, 0.0f};
  mover.layer = kPlayerLayer;
  // Kinematic, so the still trigger volumes of the city see the collider arrive.
  person.add<physics::RigidBody>().setKinematic(true);
  auto& collider = person.add<physics::CapsuleCollider>();
  collider.radius = kRadius;
  collider.height = kHeight;
  collider.centre = {0.0f, kHeight / 2.0f, 0.0f};
  collider.layer = kPlayerLayer;
}

// The camera is a child of the person, so position and angles (in degrees) are in the person's
// frame and it is carried along.
render::Camera& addCamera(Scene& scene, GameObject& person, std::string name, Vec3 at, Vec3 angles,
                          float fieldOfView) {
  GameObject& object = scene.create(std::move(name), &person);
  object.setTag("MainCamera");
  object.setLocalPosition(at);
  object.setLocalRotation(math::fromEuler(angles));
  auto& camera = object.add<render::Camera>();
  camera.fieldOfView = fieldOfView;
  // Close in, as the views stop short of walls with little room to spare.
  camera.nearClip = 0.2f;
  // Nothing past the fog's end shows, so it is not drawn; the sky is the fog.
  camera.farClip = kViewDistance;
  camera.cullDistance = kFogEnd;
  camera.background = kFogColour;
  return camera;
}

// Needs the pose component to be on the person already, since the pointer is used without a check.
void listenForPose(GameObject& person) {
  auto* pose = person.get<anim::ProceduralPose>();
  pose->idleParameter = "idle";
  pose->forwardParameter = "ver";
  pose->sideParameter = "hor";
  pose->aimParameter = "Pistol";
}

game::PlayerCont& addController(Scene& scene, GameObject& person, const OnFootHud& hud) {
  auto& cont = person.add<game::PlayerCont>();
  GameObject& feet = scene.create("Feet", &person);
  feet.setLocalPosition({0.0f, 0.1f, 0.0f});
  cont.graund = &feet;
  cont.gravity = kPlayerGravity;
  cont.dusmeHizi = 0.0f;
  cont.mask = kGroundMask;
  cont.buyMeal = hud.mealButton;
  cont.Silah = hud.weaponButton;
  cont.JoyStick = &hud.joystick->gameObject();
  cont.comeWithCar = hud.comeWithCar;
  cont.lifeBar = hud.lifeBar;
  cont.deadLifePhoto = hud.deathImage;
  return cont;
}

void addGun(GameObject& person, render::Camera& fireCamera, const OnFootHud& hud) {
  auto& shot = person.add<audio::AudioSource>();
  shot.clip = sound::kShot;
  auto& gun = person.add<game::Gun>();
  gun.firePoint = &fireCamera.gameObject();
  gun.gunFireSource = &shot;
  gun.shootButton = hud.shootButton;
}

}  // namespace

PlayerCast makePlayerCast(Scene& scene, const Cast& roster, Vec3 start, const OnFootHud& hud) {
  // Everyone is created at the same start, so the capsules overlap; colliding with their own
  // layer, they would block each other.
  scene.engine().system<physics::PhysicsWorld>().setLayersCollide(kPlayerLayer, kPlayerLayer,
                                                                  false);
  PlayerCast cast;
  for (size_t i = 0; i < cast.people.size(); ++i) {
    const Character& character = roster.characters[i];
    GameObject& person = makePerson(scene, character.name, character.look, start);
    person.setTag("Player");
    addBody(person);
    listenForPose(person);
    cast.people[i] = &person;
    cast.animators[i] = person.get<anim::AnimationController>();
    cast.controllers[i] = &addController(scene, person, hud);
    // Over 6.5 m a 14 degree tilt makes about 1.6 m, the difference between this camera's height
    // of 3.2 and the head's 1.6.
    cast.normalCameras[i] =
        &addCamera(scene, person, "PlayerCamera", {0.0f, 3.2f, -6.5f}, {14.0f, 0.0f, 0.0f}, 60.0f);
    cast.fireCameras[i] =
        &addCamera(scene, person, "FireCamera", {0.9f, 2.1f, -3.8f}, {4.0f, 0.0f, 0.0f}, 50.0f);
    addGun(person, *cast.fireCameras[i], hud);
    auto& look = person.add<game::CameraCont>();
    look.sens = kLookSensitivity;
    look.body = &person;
    look.views = {&cast.normalCameras[i]->gameObject(), &cast.fireCameras[i]->gameObject()};
    look.head = kHead;
    look.layerMask = kViewBlockMask;
  }
  // Each list holds every person, the controller's own included, in character order, so an index
  // means the same person in all of them.
  for (game::PlayerCont* cont : cast.controllers) {
    for (GameObject* person : cast.people) {
      cont->PersonModels.push_back(person);
    }
  }
  return cast;
}

}  // namespace bd::scenes
