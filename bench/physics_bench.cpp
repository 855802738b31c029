// One physics step of a city block: 2,000 static boxes for buildings and kerbs, 100 crates
// tumbling over them, and 8 cars on four wheels driving along a road beside the block. The step
// includes the pose sync before it and the contact reports after it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/prefs/memory_pref_store.h"

namespace {

constexpr int kCitySide = 40;  // 40 x 50 = 2,000 static boxes
constexpr int kCityDepth = 50;
constexpr int kCrates = 100;
constexpr int kCars = 8;

void buildCar(bd::Scene& scene, bd::Vec3 position) {
  bd::GameObject& car = scene.create("car");
  car.setPosition(position);
  car.setEulerAngles(bd::Vec3(0.0f, 90.0f, 0.0f));  // along the road
  car.add<bd::physics::RigidBody>().setMass(1000.0f);
  car.add<bd::physics::BoxCollider>().size = bd::Vec3(1.8f, 0.5f, 4.0f);
  const bd::Vec3 corners[] = {
      {-0.9f, 0.0f, 1.4f}, {0.9f, 0.0f, 1.4f}, {-0.9f, 0.0f, -1.4f}, {0.9f, 0.0f, -1.4f}};
  for (bd::Vec3 corner : corners) {
    bd::GameObject& hub = scene.create("wheel", &car);
    hub.setLocalPosition(corner);
    hub.add<bd::physics::WheelCollider>().motorTorque = 300.0f;
  }
}

void buildCity(bd::Scene& scene) {
  for (int x = 0; x < kCitySide; ++x) {
    for (int z = 0; z < kCityDepth; ++z) {
      bd::GameObject& block = scene.create("block");
      const float height = 1.0f + static_cast<float>((x * 7 + z * 3) % 5);
      block.setPosition(bd::Vec3(x * 4.0f, height * 0.5f, z * 4.0f));
      block.add<bd::physics::BoxCollider>().size = bd::Vec3(3.0f, height, 3.0f);
    }
  }
  for (int i = 0; i < kCrates; ++i) {
    bd::GameObject& crate = scene.create("crate");
    crate.setPosition(bd::Vec3((i % 10) * 8.0f + 1.0f, 8.0f + (i / 10) * 1.5f, (i / 10) * 8.0f));
    crate.add<bd::physics::RigidBody>();
    crate.add<bd::physics::BoxCollider>();
  }
  bd::GameObject& road = scene.create("road");
  road.setPosition(bd::Vec3(80.0f, -0.5f, -20.0f));
  road.add<bd::physics::BoxCollider>().size = bd::Vec3(400.0f, 1.0f, 20.0f);
  for (int i = 0; i < kCars; ++i) {
    buildCar(scene, bd::Vec3(i * 10.0f, 1.0f, -20.0f));
  }
}

void PhysicsStepOfACityBlock(benchmark::State& state) {
  bd::prefs::MemoryPrefStore store;
  bd::TypeRegistry types;
  bd::SceneList scenes;
  scenes.add("City", buildCity);
  bd::Engine engine(store, types, scenes);
  engine.start();
  auto& world = engine.system<bd::physics::PhysicsWorld>();
  for (int warmUp = 0; warmUp < 10; ++warmUp) {
    world.physicsStep(engine.scene(), bd::kFixedStep);
  }
  for (auto _ : state) {
    world.physicsStep(engine.scene(), bd::kFixedStep);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PhysicsStepOfACityBlock)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
