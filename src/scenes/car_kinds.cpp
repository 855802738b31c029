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

struct KindRow {
  const char* kind;
  CarTuning tuning;
};

// In the car index order. Top speed is where the motor's push meets the drag, and the drag sets
// how soon it is reached: 0-100 km/h takes from 4.6 s (the sports car) to 9.6 s (the
// ambulance). The brakes stop each from 100 km/h in about 35 m.
constexpr std::array<KindRow, 8> kKindRows{{
    // The small hatch: light and modest.
    {"small hatch",
     {.mass = 1150.0f,
      .centreOfMassHeight = 0.5f,
      .wheelRadius = 0.31f,
      .suspensionDistance = 0.25f,
      .spring = 29000.0f,
      .damper = 2300.0f,
      .friction = 1.3f,
      .rollInfluence = 0.3f,
      .drag = 0.104f,
      .angularDrag = 0.5f,
      .motorForce = 850.0f,
      .breakForce = 160.0f,
      .maxSteeringAngle = 34.0f}},
    // The big saloon: heavy, soft and strong.
    {"big saloon",
     {.mass = 1700.0f,
      .centreOfMassHeight = 0.55f,
      .wheelRadius = 0.34f,
      .suspensionDistance = 0.28f,
      .spring = 28400.0f,
      .damper = 2800.0f,
      .friction = 1.3f,
      .rollInfluence = 0.25f,
      .drag = 0.107f,
      .angularDrag = 0.5f,
      .motorForce = 1630.0f,
      .breakForce = 260.0f,
      .maxSteeringAngle = 32.0f}},
    // The heavy van: slow to start and to top out; tall, so its grip may lean it only a little.
    {"heavy van",
     {.mass = 2400.0f,
      .centreOfMassHeight = 0.8f,
      .wheelRadius = 0.38f,
      .suspensionDistance = 0.28f,
      .spring = 46400.0f,
      .damper = 4200.0f,
      .friction = 1.2f,
      .rollInfluence = 0.1f,
      .drag = 0.145f,
      .angularDrag = 0.5f,
      .motorForce = 2480.0f,
      .breakForce = 410.0f,
      .maxSteeringAngle = 30.0f}},
    // The sports car: light, low and stiff.
    {"sports car",
     {.mass = 1300.0f,
      .centreOfMassHeight = 0.45f,
      .wheelRadius = 0.33f,
      .suspensionDistance = 0.2f,
      .spring = 51300.0f,
      .damper = 3300.0f,
      .friction = 1.5f,
      .rollInfluence = 0.3f,
      .drag = 0.136f,
      .angularDrag = 0.5f,
      .motorForce = 1740.0f,
      .breakForce = 193.0f,
      .maxSteeringAngle = 32.0f}},
    // The muscle car: heavier, nearly as quick.
    {"muscle car",
     {.mass = 1600.0f,
      .centreOfMassHeight = 0.48f,
      .wheelRadius = 0.35f,
      .suspensionDistance = 0.22f,
      .spring = 51200.0f,
      .damper = 3600.0f,
      .friction = 1.45f,
      .rollInfluence = 0.3f,
      .drag = 0.126f,
      .angularDrag = 0.5f,
      .motorForce = 2010.0f,
      .breakForce = 252.0f,
      .maxSteeringAngle = 32.0f}},
    // The taxi: an ordinary saloon.
    {"taxi",
     {.mass = 1450.0f,
      .centreOfMassHeight = 0.55f,
      .wheelRadius = 0.33f,
      .suspensionDistance = 0.25f,
      .spring = 32200.0f,
      .damper = 2700.0f,
      .friction = 1.3f,
      .rollInfluence = 0.25f,
      .drag = 0.106f,
      .angularDrag = 0.5f,
      .motorForce = 1230.0f,
      .breakForce = 215.0f,
      .maxSteeringAngle = 33.0f}},
    // The ambulance: the heaviest and tallest, leaned the least by its grip.
    {"ambulance",
     {.mass = 2800.0f,
      .centreOfMassHeight = 0.9f,
      .wheelRadius = 0.4f,
      .suspensionDistance = 0.28f,
      .spring = 54200.0f,
      .damper = 4900.0f,
      .friction = 1.2f,
      .rollInfluence = 0.08f,
      .drag = 0.153f,
      .angularDrag = 0.5f,
      .motorForce = 3090.0f,
      .breakForce = 504.0f,
      .maxSteeringAngle = 30.0f}},
    // The police interceptor: a saloon with a sports car's engine.
    {"police interceptor",
     {.mass = 1650.0f,
      .centreOfMassHeight = 0.52f,
      .wheelRadius = 0.34f,
      .suspensionDistance = 0.23f,
      .spring = 47100.0f,
      .damper = 3500.0f,
      .friction = 1.4f,
      .rollInfluence = 0.3f,
      .drag = 0.112f,
      .angularDrag = 0.5f,
      .motorForce = 1740.0f,
      .breakForce = 252.0f,
      .maxSteeringAngle = 32.0f}},
}};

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

void addLook(Scene& scene, GameObject& car, const CarKind& kind) {
  const Vec3 size = kind.model.body;
  const float bottom = wheelCentreHeight(kind.tuning);
  GameObject& body = scene.create("Body", &car);
  body.setLocalPosition({0.0f, bottom + size.y * 0.5f, 0.0f});
  addShape(body, render::Shape::Box, size, kind.model.paint, "paint");
  GameObject& cabin = scene.create("Cabin", &car);
  cabin.setLocalPosition({0.0f, bottom + size.y + 0.3f, -size.z * 0.1f});
  addShape(cabin, render::Shape::Box, {size.x * 0.85f, 0.6f, size.z * 0.5f}, {0.2f, 0.25f, 0.3f},
           "glass");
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

const std::array<CarKind, 8>& carKinds() {
  static const std::array<CarKind, 8> kCarKinds = [] {
    std::array<CarKind, 8> kinds{};
    for (size_t i = 0; i < kinds.size(); ++i) {
      kinds[i] = {kKindRows[i].kind, carModels()[i], kKindRows[i].tuning};
    }
    return kinds;
  }();
  return kCarKinds;
}

GameObject& makeDrivableCar(Scene& scene, const CarKind& kind, Vec3 at, float headingDegrees) {
  GameObject& car = scene.create(kind.model.name);
  car.setPosition(at + Vec3(0.0f, kind.tuning.centreOfMassHeight, 0.0f));
  car.setRotation(math::angleAxis(headingDegrees, math::kUp));
  addBody(car, kind);
  addLook(scene, car, kind);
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
  return car;
}

}  // namespace bd::scenes
