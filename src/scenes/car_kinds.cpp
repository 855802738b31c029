#include "scenes/car_kinds.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicles/car_cont.h"
#include "scenes/models.h"

namespace bd::scenes {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kTyreWidth = 0.3f;
constexpr float kAxleAlongLength = 0.34f;  // each axle's distance from the middle, of the length
constexpr float kTyreInset = 0.12f;        // how far the wheels sit inside the body's sides
constexpr Vec3 kTyreColour{0.08f};

// Where a wheel of the car is, in the car's frame: left or right, front or rear.
struct WheelPlace {
  const char* model;
  const char* hub;
  float side;  // -1 left, +1 right
  float end;   // +1 front, -1 rear
};

constexpr std::array<WheelPlace, 4> kWheelPlaces{{
    {"WheelFrontLeft", "HubFrontLeft", -1.0f, 1.0f},
    {"WheelFrontRight", "HubFrontRight", 1.0f, 1.0f},
    {"WheelRearLeft", "HubRearLeft", -1.0f, -1.0f},
    {"WheelRearRight", "HubRearRight", 1.0f, -1.0f},
}};

// The car's origin is its centre of mass, centreOfMassHeight above the ground at rest; the
// wheels' centres are this high in the car's frame.
float wheelCentreHeight(const CarTuning& t) {
  return t.wheelRadius - t.centreOfMassHeight;
}

Vec3 wheelSpot(const CarKind& kind, const WheelPlace& place) {
  const Vec3 body = kind.model.body;
  return {place.side * (body.x * 0.5f - kTyreInset), wheelCentreHeight(kind.tuning),
          place.end * body.z * kAxleAlongLength};
}

// The hub hangs the wheel so that, with a quarter of the car's weight on its spring, the wheel
// touches the ground.
float restingSag(const CarTuning& t) {
  return t.mass * kGravity * 0.25f / t.spring;
}

void addBody(GameObject& car, const CarKind& kind) {
  const CarTuning& t = kind.tuning;
  auto& body = car.add<physics::RigidBody>();
  body.setMass(t.mass);
  body.setDrag(t.drag);
  body.setAngularDrag(t.angularDrag);
  auto& box = car.add<physics::BoxCollider>();
  box.size = kind.model.body;
  // The box stands on the axles, above the centre of mass, so the car sits low in a turn.
  box.centre = {0.0f, wheelCentreHeight(t) + kind.model.body.y * 0.5f, 0.0f};
}

render::MeshRenderer& addLook(Scene& scene, GameObject& car, const CarKind& kind) {
  const Vec3 size = kind.model.body;
  const float bottom = wheelCentreHeight(kind.tuning);
  GameObject& body = scene.create("Body", &car);
  body.setLocalPosition({0.0f, bottom + size.y * 0.5f, 0.0f});
  render::MeshRenderer& paint = addShape(body, render::Shape::Box, size, kind.model.paint, "paint");
  GameObject& cabin = scene.create("Cabin", &car);
  cabin.setLocalPosition({0.0f, bottom + size.y + 0.3f, -size.z * 0.1f});
  addShape(cabin, render::Shape::Box, {size.x * 0.85f, 0.6f, size.z * 0.5f}, {0.2f, 0.25f, 0.3f},
           "glass");
  return paint;
}

physics::WheelCollider& addHub(Scene& scene, GameObject& car, const CarKind& kind,
                               const WheelPlace& place) {
  const CarTuning& t = kind.tuning;
  GameObject& hub = scene.create(place.hub, &car);
  hub.setLocalPosition(wheelSpot(kind, place) +
                       Vec3(0.0f, t.suspensionDistance - restingSag(t), 0.0f));
  auto& wheel = hub.add<physics::WheelCollider>();
  wheel.radius = t.wheelRadius;
  wheel.suspensionDistance = t.suspensionDistance;
  wheel.spring = t.spring;
  wheel.damper = t.damper;
  wheel.friction = t.friction;
  wheel.rollInfluence = t.rollInfluence;
  return wheel;
}

// The model takes the physics wheel's pose, whose axle is its x axis; the tyre lies along it.
GameObject& addWheelModel(Scene& scene, GameObject& car, const CarKind& kind,
                          const WheelPlace& place) {
  GameObject& model = scene.create(place.model, &car);
  model.setLocalPosition(wheelSpot(kind, place));
  GameObject& tyre = scene.create("Tyre", &model);
  tyre.setLocalRotation(math::angleAxis(90.0f, math::kForward));
  const float across = kind.tuning.wheelRadius * 2.0f;
  addShape(tyre, render::Shape::Cylinder, {across, kTyreWidth, across}, kTyreColour, "tyre");
  return model;
}

// In front of the driver's seat, leaning back towards the driver; it turns about its own up
// axis, the steering column.
GameObject& addSteeringWheel(Scene& scene, GameObject& car, const CarKind& kind) {
  const Vec3 size = kind.model.body;
  GameObject& column = scene.create("SteeringWheel", &car);
  column.setLocalPosition(
      {-size.x * 0.2f, wheelCentreHeight(kind.tuning) + size.y + 0.2f, size.z * 0.05f});
  column.setLocalRotation(math::angleAxis(-65.0f, math::kRight));
  GameObject& rim = scene.create("Rim", &column);
  addShape(rim, render::Shape::Cylinder, {0.38f, 0.04f, 0.38f}, Vec3(0.1f));
  return column;
}

void wire(game::CarCont& cont, const std::array<physics::WheelCollider*, 4>& hubs,
          const std::array<GameObject*, 4>& models) {
  cont.qabaqSol = hubs[0];
  cont.qabaqSag = hubs[1];
  cont.arxaSol = hubs[2];
  cont.arxaSag = hubs[3];
  cont.qabaqSolTransform = models[0];
  cont.qabaqSagTransform = models[1];
  cont.arxaSolTransform = models[2];
  cont.arxaSagTransform = models[3];
}

}  // namespace

GameObject& makeDrivableCar(Scene& scene, const CarKind& kind, Vec3 at, float headingDegrees) {
  return makeDrivableCarShape(scene, kind, at, headingDegrees).car;
}

CarShape makeDrivableCarShape(Scene& scene, const CarKind& kind, Vec3 at, float headingDegrees) {
  GameObject& car = scene.create(kind.model.name);
  car.setPosition(at + Vec3(0.0f, kind.tuning.centreOfMassHeight, 0.0f));
  car.setRotation(math::angleAxis(headingDegrees, math::kUp));
  addBody(car, kind);
  render::MeshRenderer& paint = addLook(scene, car, kind);
  std::array<physics::WheelCollider*, 4> hubs{};
  std::array<GameObject*, 4> models{};
  for (size_t i = 0; i < kWheelPlaces.size(); ++i) {
    hubs[i] = &addHub(scene, car, kind, kWheelPlaces[i]);
    models[i] = &addWheelModel(scene, car, kind, kWheelPlaces[i]);
  }
  auto& cont = car.add<game::CarCont>();
  cont.motorForce = kind.tuning.motorForce;
  cont.breakForce = kind.tuning.breakForce;
  cont.maxSteeringAngle = kind.tuning.maxSteeringAngle;
  cont.rol = &addSteeringWheel(scene, car, kind);
  wire(cont, hubs, models);
  return {car, paint};
}

CarShape makeCarLook(Scene& scene, const CarKind& kind, std::string name) {
  GameObject& car = scene.create(std::move(name));
  render::MeshRenderer& paint = addLook(scene, car, kind);
  for (const WheelPlace& place : kWheelPlaces) {
    addWheelModel(scene, car, kind, place);
  }
  return {car, paint};
}

}  // namespace bd::scenes
