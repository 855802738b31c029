// Navigation on a city-sized area: a 400 x 400 m ground with 2,000 blocks standing on a street
// grid. Measures the first build of its mesh, reading it back from a cache file, and one frame of
// the crowd with 50, 200 and 1,000 agents walking to far ends of the city.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_types.h"
#include "engine/nav/nav_world.h"
#include "engine/prefs/memory_pref_store.h"

namespace {

constexpr float kCitySize = 400.0f;
constexpr int kBlocksPerSide = 45;  // 2,025 places, 2,000 of them built on
constexpr int kBlocks = 2000;
constexpr float kPitch = kCitySize / kBlocksPerSide;
constexpr float kBlockSize = 5.0f;
constexpr float kFrame = 1.0f / 60.0f;

void buildCity(bd::Scene& scene) {
  bd::GameObject& ground = scene.create("ground");
  ground.setPosition({0.0f, -0.5f, 0.0f});
  ground.add<bd::nav::NavMeshSource>().size = {kCitySize, 1.0f, kCitySize};
  for (int i = 0; i < kBlocks; ++i) {
    const float x = -kCitySize / 2 + kPitch * (static_cast<float>(i % kBlocksPerSide) + 0.5f);
    const float z = -kCitySize / 2 + kPitch * (static_cast<float>(i / kBlocksPerSide) + 0.5f);
    const float height = 6.0f + static_cast<float>(i % 7) * 3.0f;
    bd::GameObject& block = scene.create("block" + std::to_string(i));
    block.setPosition({x, height / 2, z});
    block.add<bd::nav::NavMeshSource>().size = {kBlockSize, height, kBlockSize};
  }
}

// A point on a street: on a line between two rows of blocks.
bd::Vec3 streetPoint(std::mt19937& random) {
  std::uniform_int_distribution<int> line(1, kBlocksPerSide - 1);
  std::uniform_real_distribution<float> along(-kCitySize / 2 + 5.0f, kCitySize / 2 - 5.0f);
  const float across = -kCitySize / 2 + kPitch * static_cast<float>(line(random));
  return (random() % 2 == 0) ? bd::Vec3(across, 0.0f, along(random))
                             : bd::Vec3(along(random), 0.0f, across);
}

struct City {
  bd::prefs::MemoryPrefStore store;
  bd::TypeRegistry types;
  std::unique_ptr<bd::Engine> engine;

  City() {
    bd::nav::describeNavTypes(types);
    bd::SceneList scenes;
    scenes.add("City", buildCity);
    engine = std::make_unique<bd::Engine>(store, types, std::move(scenes));
    engine->start();
  }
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
    walker.setPosition(*city.world().nearestPoint(streetPoint(random)));
    walker.add<bd::nav::NavAgent>().SetDestination(streetPoint(random));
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
