// One whole city step: an engine frame of exactly one physics step (0.02 s) over a 400 x 400 m
// city of 2,000 blocks that are both colliders and walkable geometry, with 100 crates, 8 cars
// on four wheels and 200 navigation agents walking the streets.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/runtime/engine.h"
#include "synthetic_city.h"

namespace {

using bd::bench::kCity;

constexpr int kCrates = 100;
constexpr int kCars = 8;
constexpr int kAgents = 200;

void buildCity(bd::Scene& scene) {
  bd::bench::addCity(scene, kCity, [](bd::GameObject& object, const bd::bench::Box& box, int) {
    object.add<bd::physics::BoxCollider>().size = box.size;
    object.add<bd::nav::NavMeshSource>().size = box.size;
  });
  bd::bench::addCrates(scene, kCity, kCrates);
  bd::bench::addCars(scene, kCity, kCars);
}

void BM_WholeCityStep(benchmark::State& state) {
  bd::bench::BenchEngine city(buildCity);
  bd::Engine& engine = *city.engine;
  auto& nav = engine.system<bd::nav::NavWorld>();
  if (!nav.ensureMesh()) {
    state.SkipWithError("the city has no navigation mesh");
    return;
  }
  std::mt19937 random(11);
  for (int i = 0; i < kAgents; ++i) {
    bd::GameObject& walker = engine.scene().create("walker" + std::to_string(i));
    walker.setPosition(
        nav.nearestPoint(bd::bench::streetPoint(kCity, random)).value_or(bd::Vec3(0.0f)));
    walker.add<bd::nav::NavAgent>().SetDestination(bd::bench::streetPoint(kCity, random));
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
