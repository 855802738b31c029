// Navigation on a city-sized area: a 400 x 400 m ground with 2,000 blocks standing on a street
// grid. Measures the first build of its mesh, reading it back from a cache file, and one frame of
// the crowd with 50, 200 and 1,000 agents walking to far ends of the city.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_types.h"
#include "engine/nav/nav_world.h"
#include "engine/runtime/engine.h"
#include "synthetic_city.h"

namespace {

using bd::bench::kCity;

constexpr float kFrame = 1.0f / 60.0f;

void buildCity(bd::Scene& scene) {
  bd::bench::addCity(scene, kCity, [](bd::GameObject& object, const bd::bench::Box& box, int) {
    object.add<bd::nav::NavMeshSource>().size = box.size;
  });
}

// The city with nothing but walkable geometry.
struct City : bd::bench::BenchEngine {
  City() : BenchEngine(buildCity, bd::nav::describeNavTypes) {}
  bd::nav::NavWorld& world() { return engine->system<bd::nav::NavWorld>(); }
};

void BM_CityMeshBuild(benchmark::State& state) {
  City city;
  for (auto _ : state) {
    city.world().rebuild();
    benchmark::DoNotOptimize(city.world().ensureMesh());
  }
  state.counters["polygons"] = city.world().polygonCount();
}
BENCHMARK(BM_CityMeshBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same mesh read back from its cache file.
void BM_CityMeshRead(benchmark::State& state) {
  City city;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "bd_nav_bench.navmesh";
  city.world().setCachePath(file);
  city.world().ensureMesh();  // builds and saves it
  for (auto _ : state) {
    city.world().rebuild();
    benchmark::DoNotOptimize(city.world().ensureMesh());
  }
  state.counters["fromCache"] = city.world().builtFromCache() ? 1 : 0;
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}
BENCHMARK(BM_CityMeshRead)->Unit(benchmark::kMillisecond)->Iterations(5);

// One engine frame: destinations taken up, the crowd stepped, every object moved and turned.
void BM_CrowdFrame(benchmark::State& state) {
  City city;
  if (!city.world().ensureMesh()) {
    state.SkipWithError("the city has no navigation mesh");
    return;
  }
  std::mt19937 random(7);
  for (int64_t i = 0; i < state.range(0); ++i) {
    bd::GameObject& walker = city.engine->scene().create("walker" + std::to_string(i));
    walker.setPosition(*city.world().nearestPoint(bd::bench::streetPoint(kCity, random)));
    walker.add<bd::nav::NavAgent>().SetDestination(bd::bench::streetPoint(kCity, random));
  }
  city.engine->runFrame(kFrame);  // paths planned before the clock starts
  for (auto _ : state) {
    city.engine->runFrame(kFrame);
  }
  state.counters["inCrowd"] = city.world().crowdSize();
}
BENCHMARK(BM_CrowdFrame)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
