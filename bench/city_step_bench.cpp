// One whole city step: an engine frame of exactly one physics step (0.02 s) over a 400 x 400 m
// city of 2,000 blocks that are both colliders and walkable geometry, with 100 crates, 8 cars
// on four wheels and 200 navigation agents walking the streets.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/prefs/memory_pref_store.h"

namespace {

constexpr float kCitySize = 400.0f;
constexpr int kBlocksPerSide = 45;
constexpr int kBlocks = 2000;
constexpr float kPitch = kCitySize / kBlocksPerSide;
constexpr float kBlockSize = 5.0f;
constexpr int kCrates = 100;
constexpr int kCars = 8;
constexpr int kAgents = 200;

void addBlock(bd::Scene& scene, bd::Vec3 at, bd::Vec3 size) {
  bd::GameObject& block = scene.create("block");
  block.setPosition(at);
  block.add<bd::physics::BoxCollider>().size = size;
  block.add<bd::nav::NavMeshSource>().size = size;
}

void addCar(bd::Scene& scene, bd::Vec3 at) {
  bd::GameObject& car = scene.create("car");
  car.setPosition(at);
  car.add<bd::physics::RigidBody>().setMass(1000.0f);
  car.add<bd::physics::BoxCollider>().size = bd::Vec3(1.8f, 0.5f, 4.0f);
  for (bd::Vec3 corner : {bd::Vec3(-0.9f, 0.0f, 1.4f), bd::Vec3(0.9f, 0.0f, 1.4f),
                          bd::Vec3(-0.9f, 0.0f, -1.4f), bd::Vec3(0.9f, 0.0f, -1.4f)}) {
    bd::GameObject& hub = scene.create("wheel", &car);
    hub.setLocalPosition(corner);
    hub.add<bd::physics::WheelCollider>().motorTorque = 300.0f;
  }
}

float streetLine(int line) {
  return -kCitySize / 2 + kPitch * static_cast<float>(line);
}

void buildCity(bd::Scene& scene) {
  addBlock(scene, {0.0f, -0.5f, 0.0f}, {kCitySize, 1.0f, kCitySize});
  for (int i = 0; i < kBlocks; ++i) {
    const float x = -kCitySize / 2 + kPitch * (static_cast<float>(i % kBlocksPerSide) + 0.5f);
    const float z = -kCitySize / 2 + kPitch * (static_cast<float>(i / kBlocksPerSide) + 0.5f);
    const float height = 6.0f + static_cast<float>(i % 7) * 3.0f;
    addBlock(scene, {x, height / 2, z}, {kBlockSize, height, kBlockSize});
  }
  for (int i = 0; i < kCrates; ++i) {
    bd::GameObject& crate = scene.create("crate");
    crate.setPosition({streetLine(1 + i % 40), 3.0f + static_cast<float>(i / 40), streetLine(2)});
    crate.add<bd::physics::RigidBody>();
    crate.add<bd::physics::BoxCollider>();
  }
  for (int i = 0; i < kCars; ++i) {
    addCar(scene, {streetLine(5), 1.0f, -150.0f + 12.0f * static_cast<float>(i)});
  }
}

bd::Vec3 streetPoint(std::mt19937& random) {
  std::uniform_int_distribution<int> line(1, kBlocksPerSide - 1);
  std::uniform_real_distribution<float> along(-kCitySize / 2 + 5.0f, kCitySize / 2 - 5.0f);
  const float across = streetLine(line(random));
  return (random() % 2 == 0) ? bd::Vec3(across, 0.0f, along(random))
                             : bd::Vec3(along(random), 0.0f, across);
}

void BM_WholeCityStep(benchmark::State& state) {
  bd::prefs::MemoryPrefStore store;
  bd::TypeRegistry types;
  bd::SceneList scenes;
  scenes.add("City", buildCity);
  bd::Engine engine(store, types, scenes);
  engine.start();
  auto& nav = engine.system<bd::nav::NavWorld>();
  if (!nav.ensureMesh()) {
    state.SkipWithError("the city has no navigation mesh");
    return;
  }
  std::mt19937 random(11);
  for (int i = 0; i < kAgents; ++i) {
    bd::GameObject& walker = engine.scene().create("walker" + std::to_string(i));
    walker.setPosition(nav.nearestPoint(streetPoint(random)).value_or(bd::Vec3(0.0f)));
    walker.add<bd::nav::NavAgent>().SetDestination(streetPoint(random));
  }
  for (int warmUp = 0; warmUp < 10; ++warmUp) {
    engine.runFrame(bd::kFixedStep);  // paths planned, crates settling
  }
  for (auto _ : state) {
    engine.runFrame(bd::kFixedStep);
  }
  state.counters["agents"] = static_cast<double>(nav.crowdSize());
}
BENCHMARK(BM_WholeCityStep)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

BENCHMARK_MAIN();
