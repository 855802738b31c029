// The city on foot, headless: how long "SampleScene" takes to load on a fresh install (its
// navigation mesh read from the one the build made, no cache), and without that mesh (built from
// scratch), and how long one frame of it takes with everything in it running:
// the player, the citizens and guards on their navigation agents, the traffic, the pickups and
// the interface, with physics stepping as the frame needs (0.02 s steps at 60 frames a second);
// the same frame with the player driving the chosen car in a wide circle, gas held; and the frame
// during a street race: the three racers on the road mesh, the player's car at full gas down the
// start straight, traffic and citizens hidden, without and with the ghost of a kept lap beside
// it; and the frame with the plane flying its course of rings round the city, throttle held.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <spdlog/spdlog.h>

#include "app/navmesh_bake.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "game/game_types.h"
#include "game/missions/lap_ghost.h"
#include "game/missions/lap_recorder.h"
#include "game/missions/plane_mission.h"
#include "game/missions/race_manager.h"
#include "game/state/best_lap.h"
#include "game/state/money.h"
#include "game/vehicles/getincar.h"
#include "game/vehicles/ucak_cont.h"
#include "scenes/scene_list.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct City {
  bd::prefs::MemoryPrefStore store;
  bd::TypeRegistry types;
  std::unique_ptr<bd::Engine> engine;

  explicit City(bool shippedMesh = true) {
    spdlog::set_level(spdlog::level::warn);  // the ad network's chatter is not the figure
    bd::game::describeAllTypes(types);
    bd::EngineOptions options;
    options.assets = BLOCKDRIVE_ASSETS_DIR;
    engine = std::make_unique<bd::Engine>(store, types, bd::scenes::gameScenes(), options);
    bd::scenes::addGameAssets(*engine);
    if (shippedMesh) {
      engine->system<bd::nav::NavWorld>().setShippedFolder(bd::app::shippedNavMeshFolder());
    }
    engine->start();
  }
  void load() {
    engine->requestLoad("SampleScene");
    engine->loadRequestedNow();
    engine->runFrame(kFrame);  // the first frame builds the navigation mesh
  }
  int walkingAgents() const {
    int count = 0;
    for (const auto* agent : engine->scene().findAll<bd::nav::NavAgent>()) {
      count += agent->isActiveAndEnabled() ? 1 : 0;
    }
    return count;
  }
};

void BM_CityLoad(benchmark::State& state) {
  City city;
  for (auto _ : state) {
    city.load();
  }
  state.counters["agents"] = city.walkingAgents();
}
BENCHMARK(BM_CityLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CityLoadBuildingItsMesh(benchmark::State& state) {
  City city(false);
  for (auto _ : state) {
    city.load();
  }
  state.counters["agents"] = city.walkingAgents();
}
BENCHMARK(BM_CityLoadBuildingItsMesh)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CityFrame(benchmark::State& state) {
  City city;
  city.load();
  for (int i = 0; i < 120; ++i) {
    city.engine->runFrame(kFrame);  // two seconds: every citizen has set off
  }
  for (auto _ : state) {
    city.engine->runFrame(kFrame);
  }
  state.counters["agents"] = city.walkingAgents();
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMillisecond);

// The chosen car on the south ring road, heading east, at rest.
void startOnTheRingRoad(bd::Engine& engine, bd::GameObject& car) {
  car.setPosition({40.0f, 0.5f, 17.0f});
  car.setEulerAngles({0.0f, 90.0f, 0.0f});
  engine.objectPlaced(car);
}

void BM_CityFrameDriving(benchmark::State& state) {
  City city;
  city.load();
  bd::game::Getincar* seat = bd::game::Getincar::instance.in(*city.engine);
  if (seat == nullptr || !seat->car) {
    state.SkipWithError("the city has no car to get into");
    return;
  }
  bd::GameObject& car = seat->gameObject();
  seat->EnterCar();
  seat->car->GasPressed();
  city.engine->input().holdAxis("Horizontal", 0.05f);
  startOnTheRingRoad(*city.engine, car);
  for (int i = 0; i < 120; ++i) {
    city.engine->runFrame(kFrame);  // two seconds: under way, citizens set off
  }
  float fastest = 0.0f;
  int frame = 0;
  for (auto _ : state) {
    city.engine->runFrame(kFrame);
    fastest = std::max(fastest, seat->rb ? seat->rb->speed() * 3.6f : 0.0f);
    if (++frame % 300 == 0) {  // five seconds of gas, then from rest again on the road
      state.PauseTiming();
      startOnTheRingRoad(*city.engine, car);
      state.ResumeTiming();
    }
  }
  state.counters["agents"] = city.walkingAgents();
  state.counters["top km/h"] = fastest;
}
BENCHMARK(BM_CityFrameDriving)->Unit(benchmark::kMillisecond);

// From the start line, just after go: the racers set off and the car at full gas.
void startRace(bd::Engine& engine, bd::game::RaceManager& race, bd::game::Getincar& seat) {
  if (auto* money = bd::game::Money::instance.in(engine)) {
    money->currentMoney = 1000;
  }
  race.bet50();
  race.startRaceOnee();
  race.Startttt();
  seat.car->GasPressed();
}

// A kept best lap of ten seconds down the start straight at 20 m/s, as a won race stores it, for
// the ghost to drive while the benchmark's race runs.
void keepBestLap(bd::prefs::PrefStore& store, bd::Vec3 startLine) {
  bd::game::RecordedLap lap;
  lap.interval = bd::game::LapRecorder::kInterval;
  lap.seconds = 10.0f;
  for (int i = 0; i <= 50; ++i) {
    const float t = static_cast<float>(i) * lap.interval;
    lap.poses.push_back({startLine - bd::Vec3(0.0f, 0.0f, 20.0f * t), 180.0f});
  }
  if (!bd::game::storeBestLap(store, lap)) {
    spdlog::error("the benchmark's lap does not fit the stored form");
  }
}

bool ghostShown(bd::Engine& engine) {
  for (const auto* ghost : engine.scene().findAll<bd::game::LapGhost>()) {
    if (ghost->ghost && ghost->ghost->activeInHierarchy()) {
      return true;
    }
  }
  return false;
}

void raceFrames(benchmark::State& state, bool withGhost) {
  City city;
  city.load();
  bd::game::Getincar* seat = bd::game::Getincar::instance.in(*city.engine);
  bd::game::RaceManager* race = bd::game::RaceManager::instance.in(*city.engine);
  if (seat == nullptr || !seat->car || race == nullptr || !race->startPlace) {
    state.SkipWithError("the city has no car or no race manager");
    return;
  }
  if (withGhost) {
    keepBestLap(city.store, race->startPlace->position());
  }
  seat->EnterCar();
  city.engine->runFrame(kFrame);
  startRace(*city.engine, *race, *seat);
  int frame = 0;
  for (auto _ : state) {
    city.engine->runFrame(kFrame);
    if (++frame % 600 == 0) {  // ten seconds down the straight, then the start again
      state.PauseTiming();
      race->loseRace();
      startRace(*city.engine, *race, *seat);
      state.ResumeTiming();
    }
  }
  state.counters["agents"] = city.walkingAgents();
  state.counters["ghost"] = ghostShown(*city.engine) ? 1 : 0;
}

void BM_CityFrameRacing(benchmark::State& state) {
  raceFrames(state, false);
}
BENCHMARK(BM_CityFrameRacing)->Unit(benchmark::kMillisecond);

// The same with the ghost of a kept lap driving beside the car.
void BM_CityFrameRacingWithGhost(benchmark::State& state) {
  raceFrames(state, true);
}
BENCHMARK(BM_CityFrameRacingWithGhost)->Unit(benchmark::kMillisecond);

// The course as a script flies it, in frames at 60 a second: each straight, then a quarter turn to
// the right; after the last corner the plane is back over the runway.
constexpr int kCourseFrames[] = {465, 135, 415, 135, 390, 135, 415, 135};

void startFlight(bd::game::PlaneMission& mission, bd::game::UcakCont& plane) {
  mission.ExitMissionButton();
  mission.EnterMissionButton();
  plane.PlaneGasForwardPressed();
  plane.PlaneRightReleased();
}

void BM_CityFrameFlying(benchmark::State& state) {
  City city;
  city.store.setInt("Plane", 1);
  city.load();
  const auto missions = city.engine->scene().findAll<bd::game::PlaneMission>();
  if (missions.empty() || !missions.front()->UcakCont) {
    state.SkipWithError("the city has no plane mission");
    return;
  }
  bd::game::PlaneMission& mission = *missions.front();
  bd::game::UcakCont& plane = *mission.UcakCont;
  startFlight(mission, plane);
  size_t leg = 0;
  int left = kCourseFrames[0];
  for (auto _ : state) {
    city.engine->runFrame(kFrame);
    if (--left > 0) {
      continue;
    }
    state.PauseTiming();
    leg = (leg + 1) % std::size(kCourseFrames);
    if (leg == 0) {
      startFlight(mission, plane);
    } else if (leg % 2 == 1) {
      plane.PlaneRightPressed();
    } else {
      plane.PlaneRightReleased();
    }
    left = kCourseFrames[leg];
    state.ResumeTiming();
  }
  state.counters["agents"] = city.walkingAgents();
  // The rings score once a load: the loop flown shows as all eight of them, 80.
  state.counters["score"] =
      mission.UcakText ? std::strtod(mission.UcakText->text.c_str(), nullptr) : 0.0;
}
BENCHMARK(BM_CityFrameFlying)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
