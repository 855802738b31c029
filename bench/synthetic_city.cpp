/*
 * Builds the made-up city that several benchmarks share and starts an engine on it. Positions come
 * from one grid of street lines: blocks stand half a pitch off the lines, while crates, cars and
 * random street points lie on them. The caller's dress function decides what each box is made of,
 * so the same layout can serve physics, navigation or drawing.
 */
#include "synthetic_city.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace bd::bench {

namespace {

constexpr int kCratesInARow = 40;
constexpr int kCrateStreet = 2;
constexpr int kCarStreet = 5;
constexpr float kCarSpacing = 12.0f;
constexpr float kFirstCar = -150.0f;

// The length runs along z, with a wheel 1.4 m ahead of and behind the centre on each side. The
// hubs are children of the car, so their corners are offsets from it, and the constant torque
// keeps it driving.
void addCar(Scene& scene, Vec3 at) {
  GameObject& car = scene.create("car");
  car.setPosition(at);
  car.add<physics::RigidBody>().setMass(1000.0f);
  car.add<physics::BoxCollider>().size = Vec3(1.8f, 0.5f, 4.0f);
  for (Vec3 corner : {Vec3(-0.9f, 0.0f, 1.4f), Vec3(0.9f, 0.0f, 1.4f), Vec3(-0.9f, 0.0f, -1.4f),
                      Vec3(0.9f, 0.0f, -1.4f)}) {
    GameObject& hub = scene.create("wheel", &car);
    hub.setLocalPosition(corner);
    hub.add<physics::WheelCollider>().motorTorque = 300.0f;
  }
}

}  // namespace

float CityFigures::streetLine(int line) const {
  return -size / 2 + pitch() * static_cast<float>(line);
}

// One metre thick and centred at -0.5, so the top surface lies at y = 0, where blocks stand and
// street points are taken.
Box groundOf(const CityFigures& city) {
  return {{0.0f, -0.5f, 0.0f}, {city.size, 1.0f, city.size}};
}

// Blocks fill the grid row by row along x. Heights repeat every heightSteps blocks in 3 m steps
// from 6 m: with 9 steps, block 10 is 9 m high and the tallest are 30 m. Both divisors must be
// above zero.
Box blockOf(const CityFigures& city, int index) {
  const float x = city.streetLine(index % city.blocksPerSide) + city.pitch() / 2;
  const float z = city.streetLine(index / city.blocksPerSide) + city.pitch() / 2;
  const float height = 6.0f + static_cast<float>(index % city.heightSteps) * 3.0f;
  return {{x, height / 2, z}, {city.blockSize, height, city.blockSize}};
}

void addCity(Scene& scene, const CityFigures& city, const Dress& dress) {
  GameObject& ground = scene.create("ground");
  const Box floor = groundOf(city);
  ground.setPosition(floor.centre);
  // Index -1 tells the dress function that this is the ground; blocks count from 0.
  dress(ground, floor, -1);
  for (int i = 0; i < city.blocks; ++i) {
    GameObject& block = scene.create("block" + std::to_string(i));
    const Box box = blockOf(city, i);
    block.setPosition(box.centre);
    dress(block, box, i);
  }
}

void addCrates(Scene& scene, const CityFigures& city, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject& crate = scene.create("crate");
    crate.setPosition({city.streetLine(1 + i % kCratesInARow),
                       3.0f + static_cast<float>(i / kCratesInARow),
                       city.streetLine(kCrateStreet)});
    crate.add<physics::RigidBody>();
    crate.add<physics::BoxCollider>();
  }
}

// The cars queue along z on one street; eight of them stand from z = -150 to -66.
void addCars(Scene& scene, const CityFigures& city, int count) {
  for (int i = 0; i < count; ++i) {
    addCar(scene,
           {city.streetLine(kCarStreet), 1.0f, kFirstCar + kCarSpacing * static_cast<float>(i)});
  }
}

// Leaves out the two outermost lines and stays 5 m inside the city's edge, so blocksPerSide must
// be at least 2. A generator with the same seed gives the same points again.
Vec3 streetPoint(const CityFigures& city, std::mt19937& random) {
  std::uniform_int_distribution<int> line(1, city.blocksPerSide - 1);
  std::uniform_real_distribution<float> along(-city.size / 2 + 5.0f, city.size / 2 - 5.0f);
  const float across = city.streetLine(line(random));
  return (random() % 2 == 0) ? Vec3(across, 0.0f, along(random))
                             : Vec3(along(random), 0.0f, across);
}

BenchEngine::BenchEngine(SceneList::Builder build,
                         const std::function<void(TypeRegistry&)>& describe) {
  // An empty std::function throws when called, so a caller with no types to describe is let
  // through here.
  if (describe) {
    describe(types);
  }
  SceneList scenes;
  scenes.add("City", std::move(build));
  engine = std::make_unique<Engine>(store, types, std::move(scenes));
  engine->start();
}

}  // namespace bd::bench
