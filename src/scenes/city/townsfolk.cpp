/*
 * Fills the city with its people and traffic from the routes, posts and loops in CityPlaces.
 * addTownsfolk creates two group objects first, because the helpers parent what they build to
 * them: citizens and guards to one, cars to the other. Citizens and guards share the same
 * kinematic capsule, and guards are tied to their bullets only by the template's name. An empty
 * route or loop yields nobody, but its index stays used, so object names keep matching positions
 * in CityPlaces.
 */
#include "scenes/city/townsfolk.h"

#include <array>
#include <string>

#include "engine/anim/procedural_pose.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/runtime/engine.h"
#include "game/on_foot/bullet.h"
#include "game/on_foot/citizen_ai.h"
#include "game/on_foot/enemy_life.h"
#include "game/on_foot/guard.h"
#include "game/on_foot/yapay_zeka_citizen.h"
#include "game/vehicles/traffic_car.h"
#include "scenes/city/city_layers.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_nav_areas.h"
#include "scenes/models.h"

namespace bd::scenes {

namespace {

constexpr const char* kBulletTemplate = "GuardBullet";

// Clothes of the crowd, picked in turn so that neighbours differ.
const std::array<PersonLook, 6>& crowdLooks() {
  // Built once, on the first call, so handing out a reference is sound for the rest of the run.
  static const std::array<PersonLook, 6> kLooks{{
      {{0.75f, 0.3f, 0.25f}, {0.2f, 0.2f, 0.25f}, {0.9f, 0.75f, 0.6f}},
      {{0.25f, 0.55f, 0.35f}, {0.3f, 0.25f, 0.2f}, {0.6f, 0.45f, 0.3f}},
      {{0.85f, 0.8f, 0.55f}, {0.15f, 0.2f, 0.35f}, {0.85f, 0.7f, 0.55f}},
      {{0.4f, 0.35f, 0.6f}, {0.1f, 0.1f, 0.1f}, {0.5f, 0.35f, 0.25f}},
      {{0.9f, 0.55f, 0.65f}, {0.35f, 0.35f, 0.4f}, {0.95f, 0.8f, 0.65f}},
      {{0.3f, 0.4f, 0.45f}, {0.45f, 0.3f, 0.2f}, {0.7f, 0.5f, 0.35f}},
  }};
  return kLooks;
}

const PersonLook kGuardLook{{0.12f, 0.12f, 0.12f}, {0.1f, 0.1f, 0.1f}, {0.8f, 0.65f, 0.5f}};

// A solid capsule the player bumps into and shots hit; kinematic, so the volumes it walks
// through (way-point markers) see it.
void addPersonCollider(GameObject& person) {
  person.add<physics::RigidBody>().setKinematic(true);
  auto& body = person.add<physics::CapsuleCollider>();
  body.radius = 0.4f;
  body.height = 1.8f;
  // Half the height, so that the capsule stands on the person's origin instead of being centred on
  // it.
  body.centre = {0.0f, 0.9f, 0.0f};
}

// Takes any `look`: it wraps round the six outfits, so the seventh citizen (look 6) is dressed
// like the first. Relies on makePerson having added the ProceduralPose, which is dereferenced
// straight away.
GameObject& makeCitizen(Scene& scene, std::string name, size_t look, Vec3 at) {
  GameObject& person =
      makePerson(scene, std::move(name), crowdLooks()[look % crowdLooks().size()], at);
  auto& pose = *person.get<anim::ProceduralPose>();
  pose.walkFromMotion = true;
  pose.attackTrigger = "Attack";
  auto& agent = person.add<nav::NavAgent>();
  agent.speed = 2.0f;
  agent.stoppingDistance = 0.5f;
  // A citizen is no match for a car: it waits at one in its way rather than shove it along.
  agent.yieldsToBodies = true;
  addPersonCollider(person);
  return person;
}

// Turns the plain pointers of a route into Refs through the vector's range constructor, keeping
// their order, which is the order of the way points.
std::vector<Ref<GameObject>> refsTo(const std::vector<GameObject*>& objects) {
  return {objects.begin(), objects.end()};
}

// One `look` counter runs through both loops and moves on only when a citizen is made, while names
// use the route's index. With four patrol routes of which the third is empty, the patrols are
// Citizen0, Citizen1 and Citizen3 in looks 0 to 2, and the first walker takes look 3.
void addCitizens(Scene& scene, const CityPlaces& places, GameObject& group) {
  size_t look = 0;
  for (size_t i = 0; i < places.patrolRoutes.size(); ++i) {
    const auto& route = places.patrolRoutes[i];
    if (route.empty()) {
      continue;
    }
    GameObject& person =
        makeCitizen(scene, "Citizen" + std::to_string(i), look++, route.front()->position());
    person.add<game::CitizenAi>().wayPoints = refsTo(route);
    person.setParent(&group);
  }
  for (size_t i = 0; i < places.strollRoutes.size(); ++i) {
    const auto& route = places.strollRoutes[i];
    if (route.empty()) {
      continue;
    }
    GameObject& person =
        makeCitizen(scene, "Walker" + std::to_string(i), look++, route.front()->position());
    person.add<game::YapayZekaCitizen>().wayPoints = refsTo(route);
    person.setParent(&group);
  }
}

void addBulletTemplate(Scene& scene) {
  scene.addTemplate(kBulletTemplate, [](GameObject& bullet) {
    bullet.setTag("Bullet");
    addShape(bullet, render::Shape::Sphere, Vec3(0.25f), {1.0f, 0.8f, 0.2f});
    // Kinematic with a trigger sphere: the bullet reports what it overlaps and is neither stopped
    // by it nor pushes it.
    bullet.add<physics::RigidBody>().setKinematic(true);
    auto& sphere = bullet.add<physics::SphereCollider>();
    sphere.radius = 0.15f;
    sphere.isTrigger = true;
    sphere.layer = kVolumeLayer;
    bullet.add<game::Bullet>();
  });
}

// Registers the bullet template once, ahead of the guards whose guns refer to it by name; with no
// guard posts it is still registered.
void addGuards(Scene& scene, const CityPlaces& places, GameObject& group) {
  addBulletTemplate(scene);
  for (size_t i = 0; i < places.guardPosts.size(); ++i) {
    GameObject& guard =
        makePerson(scene, "Guard" + std::to_string(i), kGuardLook, places.guardPosts[i]);
    // Both calls must use the same name: the pose is told which parameter stands for aiming, and
    // the controller has that parameter switched on from the start.
    guard.get<anim::ProceduralPose>()->aimParameter = "Pistol";
    guard.get<anim::AnimationController>()->setBool("Pistol", true);
    addPersonCollider(guard);
    guard.add<game::EnemyLife>();
    GameObject& muzzle = scene.create("Muzzle", &guard);
    // Local to the guard, so it turns with him. Its distance from his axis is about 0.76 (0.3 and
    // 0.7 on the ground), more than the capsule's 0.4 plus the bullet's 0.15, so a bullet placed
    // here starts clear of the shooter.
    muzzle.setLocalPosition({0.3f, 1.45f, 0.7f});
    auto& gun = guard.add<game::Guard>();
    // Close and slow enough that a player who strays near has time to back off or shoot first.
    gun.range = 20.0f;
    gun.fireInterval = 2.0f;
    gun.bulletTemplate = kBulletTemplate;
    gun.muzzle = &muzzle;
    guard.setParent(&group);
  }
}

const std::array<Vec3, 4> kTrafficPaints{
    {{0.2f, 0.45f, 0.8f}, {0.85f, 0.85f, 0.8f}, {0.15f, 0.55f, 0.3f}, {0.6f, 0.1f, 0.1f}}};

void addTraffic(Scene& scene, const CityPlaces& places, GameObject& group) {
  for (size_t i = 0; i < places.trafficLoops.size(); ++i) {
    const auto& loop = places.trafficLoops[i];
    if (loop.empty()) {
      continue;
    }
    const std::string name = "TrafficCar" + std::to_string(i);
    // The car starts on its loop's first point, which is also the first entry of its route. Paints
    // repeat after four loops: a fifth car would take the first paint again.
    GameObject& car =
        makeTrafficCar(scene, name, kTrafficPaints[i % kTrafficPaints.size()], loop.front());
    auto& agent = car.add<nav::NavAgent>();
    agent.radius = 1.2f;
    agent.acceleration = 6.0f;
    agent.angularSpeed = 90.0f;
    agent.avoidancePriority = 10;  // walkers give way to cars, not the other way round
    agent.areaMask = kRoadsOnly;
    car.setParent(&group);
    auto& traffic = car.add<game::TrafficCar>();
    for (size_t p = 0; p < loop.size(); ++p) {
      // Created without a parent on purpose: as children of the car the points would move along
      // with it and it could never reach them.
      GameObject& point = scene.create(name + "Way" + std::to_string(p));
      point.setPosition(loop[p]);
      traffic.route.push_back(&point);
    }
  }
}

}  // namespace

GameObject& makeTrafficCar(Scene& scene, const std::string& name, Vec3 paint, Vec3 at) {
  constexpr Vec3 kBody{2.0f, 0.9f, 4.4f};
  GameObject& car = makeCar(scene, name, paint, kBody, at);
  car.setTag("CarAI");
  // Moved by its agent along the loop: a kinematic body pushes the player's car aside.
  car.add<physics::RigidBody>().setKinematic(true);
  auto& solid = car.add<physics::BoxCollider>();
  // Comes to 2.0 x 1.25 x 4.4, the extra 0.35 making room above the body; with the centre at 0.625
  // the box reaches from the car's origin up to 1.25.
  solid.size = kBody + Vec3(0.0f, 0.35f, 0.0f);
  solid.centre = {0.0f, solid.size.y * 0.5f, 0.0f};
  solid.layer = kTrafficLayer;
  // This is set for the pair of layers in the physics world, not for this one car, so each further
  // car just sets the same thing again.
  scene.engine().system<physics::PhysicsWorld>().setLayersCollide(kTrafficLayer, kPlayerLayer,
                                                                  false);
  // A little larger than the body, so that the walking player is in it before the body stops
  // the player's mover.
  GameObject& hurt = scene.create(name + "HitVolume", &car);
  hurt.setTag("CarAI");
  auto& volume = hurt.add<physics::BoxCollider>();
  // Sticks out 0.2 past the body on each side and at each end (2.4 against 2.0, 4.8 against 4.4).
  // Keep it larger if kBody grows.
  volume.size = {2.4f, 1.6f, 4.8f};
  volume.centre = {0.0f, 0.9f, 0.0f};
  volume.isTrigger = true;
  volume.layer = kVolumeLayer;
  return car;
}

Townsfolk addTownsfolk(Scene& scene, const CityPlaces& places) {
  Townsfolk groups{&scene.create("AiChars"), &scene.create("AiCars")};
  addCitizens(scene, places, *groups.aiChars);
  addGuards(scene, places, *groups.aiChars);
  addTraffic(scene, places, *groups.aiCars);
  return groups;
}

}  // namespace bd::scenes
