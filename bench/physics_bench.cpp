// One physics step of the synthetic city: its ground and 2,000 blocks as static boxes, 100 crates
// dropped on a street and 8 cars on four wheels driving along another. The step includes the
// pose sync before it and the contact reports after it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/engine.h"
#include "synthetic_city.h"

namespace {

using bd::bench::kCity;

constexpr int kCrates = 100;
constexpr int kCars = 8;

void buildCity(bd::Scene& scene) {
  bd::bench::addCity(scene, kCity, [](bd::GameObject& object, const bd::bench::Box& box, int) {
    object.add<bd::physics::BoxCollider>().size = box.size;
  });
  bd::bench::addCrates(scene, kCity, kCrates);
  bd::bench::addCars(scene, kCity, kCars);
}

void PhysicsStepOfACityBlock(benchmark::State& state) {
  bd::bench::BenchEngine city(buildCity);
  bd::Engine& engine = *city.engine;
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
